// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/faithful_svg.h"

#include <QFont>
#include <QPainterPath>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>

namespace kurvo {
namespace {

// Rewrites a chart's SVG in one pass from an XML reader to an XML writer. FaithfulChartSvg copies
// elements as they come, except that the root gets a new header, a text becomes a path through
// TextOutline and PathData, defs also receives the clip rectangle, and a group that
// PlacedAtPlotArea recognises is made to refer to it. The id below ties that definition and
// reference together.
const QString kPlotClipId = QStringLiteral("kurvo-plot-area");
// A series is drawn by an item placed at the plotting area's top left; rounding in the
// generator's output stays well below this.
constexpr double kPlacementTolerance = 0.5;

// Fixed notation with two decimals and a point in every locale, never an exponent: 12.3456 becomes
// 12.35.
QString Number(qreal value) {
    return QString::number(value, 'f', 2);
}

// Command letters separate the parts, so no blanks are needed between them. No Z is written,
// because filling closes each subpath by itself.
QString PathData(const QPainterPath& path) {
    QString data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            data += QStringLiteral("M%1 %2").arg(Number(e.x), Number(e.y));
        } else if (e.isLineTo()) {
            data += QStringLiteral("L%1 %2").arg(Number(e.x), Number(e.y));
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            // Qt stores a cubic curve as three elements: first control point, second control
            // point, end. A move at index 0 and a curve at 1 to 3 give one M and one C; the index
            // then skips the two elements read ahead.
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            data += QStringLiteral("C%1 %2 %3 %4 %5 %6")
                        .arg(Number(e.x), Number(e.y), Number(c2.x), Number(c2.y), Number(end.x),
                             Number(end.y));
            i += 2;
        }
    }
    return data;
}

// The outline of one text run as the generator describes it: position, font and words.
QPainterPath TextOutline(const QXmlStreamAttributes& attributes, const QString& text) {
    QFont font(attributes.value(QLatin1String("font-family")).toString());
    // QFont takes only pixel sizes above zero; a missing font-size reads as 0 and becomes 1.
    font.setPixelSize(std::max(1, qRound(attributes.value(QLatin1String("font-size")).toDouble())));
    const int weight = attributes.value(QLatin1String("font-weight")).toInt();
    if (weight > 0) {
        font.setWeight(QFont::Weight(weight));
    }
    font.setItalic(attributes.value(QLatin1String("font-style")) == QLatin1String("italic"));
    QPainterPath path;
    // x and y give the start of the baseline, as in an SVG text, so the outline lands where the
    // text stood.
    path.addText(attributes.value(QLatin1String("x")).toDouble(),
                 attributes.value(QLatin1String("y")).toDouble(), font, text);
    return path;
}

// True only for a pure shift to the area's top left: with the area at (62, 18),
// matrix(1,0,0,1,62.3,18.1) passes, while a scaled group or a shift of 62.5 does not.
bool PlacedAtPlotArea(QStringView transform, const QRectF& plotArea) {
    static const QRegularExpression translation(
        QStringLiteral(R"(^matrix\(1,0,0,1,([-0-9.e]+),([-0-9.e]+)\)$)"));
    const QRegularExpressionMatch match = translation.match(transform);
    return match.hasMatch() &&
           std::abs(match.captured(1).toDouble() - plotArea.left()) < kPlacementTolerance &&
           std::abs(match.captured(2).toDouble() - plotArea.top()) < kPlacementTolerance;
}

// Starts the root afresh, keeping only the old viewBox. The namespaces are declared again because
// the reader does not hand them over as attributes.
void WriteSvgStart(QXmlStreamWriter& out, const QXmlStreamAttributes& attributes) {
    const QStringList box = attributes.value(QLatin1String("viewBox"))
                                .toString()
                                .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const double width = box.size() == 4 ? box[2].toDouble() : 0;
    const double height = box.size() == 4 ? box[3].toDouble() : 0;
    out.writeStartElement(QStringLiteral("svg"));
    out.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    out.writeNamespace(QStringLiteral("http://www.w3.org/1999/xlink"), QStringLiteral("xlink"));
    // Clipping is beyond SVG Tiny, which the generator declares.
    out.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    // Without four parts in the viewBox both sides are 0 and no physical size is written, which
    // also avoids dividing by a zero width. A viewBox of 0 0 800 600 gives 160.0mm by 120.0mm.
    if (width > 0 && height > 0) {
        out.writeAttribute(QStringLiteral("width"),
                           QStringLiteral("%1mm").arg(kSvgWidthMillimetres, 0, 'f', 1));
        out.writeAttribute(
            QStringLiteral("height"),
            QStringLiteral("%1mm").arg(kSvgWidthMillimetres * height / width, 0, 'f', 1));
    }
    out.writeAttribute(QStringLiteral("viewBox"),
                       attributes.value(QLatin1String("viewBox")).toString());
}

void WritePlotClip(QXmlStreamWriter& out, const QRectF& plotArea) {
    out.writeStartElement(QStringLiteral("clipPath"));
    out.writeAttribute(QStringLiteral("id"), kPlotClipId);
    out.writeStartElement(QStringLiteral("rect"));
    // In the series' own coordinates, which start at the area's top left.
    out.writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
    out.writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
    out.writeAttribute(QStringLiteral("width"), Number(plotArea.width()));
    out.writeAttribute(QStringLiteral("height"), Number(plotArea.height()));
    out.writeEndElement();
    out.writeEndElement();
}

void WriteTextAsOutline(QXmlStreamWriter& out, const QXmlStreamAttributes& attributes,
                        const QString& text) {
    out.writeStartElement(QStringLiteral("path"));
    // Only the fill is carried over: font and position are already in the outline, and a
    // surrounding group's transform still applies to the path.
    for (const char* name : {"fill", "fill-opacity"}) {
        const QLatin1String key(name);
        if (attributes.hasAttribute(key)) {
            out.writeAttribute(key, attributes.value(key).toString());
        }
    }
    out.writeAttribute(QStringLiteral("stroke"), QStringLiteral("none"));
    // Contours running the same way may overlap; nonzero keeps the overlap filled, where an
    // inherited even-odd rule would leave a hole.
    out.writeAttribute(QStringLiteral("fill-rule"), QStringLiteral("nonzero"));
    out.writeAttribute(QStringLiteral("d"), PathData(TextOutline(attributes, text)));
    out.writeTextElement(QStringLiteral("title"), text);
    out.writeEndElement();
}

}  // namespace

QByteArray FaithfulChartSvg(const QByteArray& svg, const QRectF& plotArea) {
    QXmlStreamReader in(svg);
    QByteArray result;
    QXmlStreamWriter out(&result);
    out.writeStartDocument();
    while (!in.atEnd()) {
        switch (in.readNext()) {
            case QXmlStreamReader::StartElement: {
                const QStringView name = in.name();
                const QXmlStreamAttributes attributes = in.attributes();
                if (name == QLatin1String("svg")) {
                    WriteSvgStart(out, attributes);
                } else if (name == QLatin1String("text")) {
                    const QXmlStreamAttributes textAttributes = attributes;
                    // readElementText also consumes the text's end tag, so the loop does not see
                    // it and WriteTextAsOutline closes its own path. A child element inside the
                    // text is an error and ends in an empty result.
                    WriteTextAsOutline(out, textAttributes, in.readElementText());
                } else {
                    out.writeStartElement(name.toString());
                    out.writeAttributes(attributes);
                    if (name == QLatin1String("defs")) {
                        WritePlotClip(out, plotArea);
                    } else if (name == QLatin1String("g") &&
                               PlacedAtPlotArea(attributes.value(QLatin1String("transform")),
                                                plotArea)) {
                        out.writeAttribute(QStringLiteral("clip-path"),
                                           QStringLiteral("url(#%1)").arg(kPlotClipId));
                    }
                }
                break;
            }
            case QXmlStreamReader::EndElement:
                out.writeEndElement();
                break;
            case QXmlStreamReader::Characters:
                if (!in.isWhitespace()) {
                    out.writeCharacters(in.text().toString());
                }
                break;
            default:
                break;
        }
    }
    out.writeEndDocument();
    // Malformed input gives an empty array, not the part written so far.
    return in.hasError() ? QByteArray() : result;
}

}  // namespace kurvo
