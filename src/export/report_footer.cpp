// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/report_footer.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include "export/report_font.h"
#include "export/report_page.h"

namespace kurvo {
namespace {

// Composes and paints the band at the foot of a report page. PaintPageFooter joins the texts of
// PageNumberText and ProgramAndTime, paints them at the right and cuts the owner's text to the
// width they leave. The painter's state is saved first and restored last, so the caller's pen and
// font survive.
constexpr qreal kFooterPoints = 8;
constexpr qreal kGap = 12;

}  // namespace

QString ProgramAndTime(const QDateTime& when) {
    return QStringLiteral("Kurvograf %1 · %2")
        .arg(QStringLiteral(KURVO_VERSION), when.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
}

// Pages count from 1: page 2 of a report that starts at document page 5 is document page 5 + 2 - 1
// = 6.
QString PageNumberText(int page, int pages, const ReportPlacement& placement) {
    if (placement.documentPages > 0) {
        return QCoreApplication::translate("ReportFooter",
                                           "Сторінка %1 з %2 (у документі: %3 з %4)")
            .arg(page)
            .arg(pages)
            .arg(placement.firstDocumentPage + page - 1)
            .arg(placement.documentPages);
    }
    return QCoreApplication::translate("ReportFooter", "Сторінка %1 з %2").arg(page).arg(pages);
}

void PaintPageFooter(QPainter& painter, const QString& owner, int page, int pages,
                     const ReportPlacement& placement, const QDateTime& when) {
    painter.save();
    const QFont font = ReportFont(kFooterPoints);
    const QFontMetricsF metrics(font, painter.device());
    const qreal width = kReportPageWidth - 2 * kReportMargin;
    const qreal top = kReportContentBottom + 4;
    painter.setPen(QPen(Qt::gray, 0.5));
    painter.drawLine(QPointF(kReportMargin, top), QPointF(kReportMargin + width, top));
    painter.setFont(font);
    painter.setPen(Qt::darkGray);
    // The content ends at 842 - 42 - 16 = 784, so the rule lies at 788 and the band runs from 789
    // to 800, exactly the bottom margin.
    const QRectF band(kReportMargin, top + 1, width, kReportFooterHeight - 5);
    const QString right =
        PageNumberText(page, pages, placement) + QStringLiteral(" · ") + ProgramAndTime(when);
    painter.drawText(band, Qt::AlignRight | Qt::AlignVCenter, right);
    // Of the 511 points between the margins, a right-hand text of 200 leaves the owner 511 - 200 -
    // 12 = 299.
    const qreal ownerWidth = width - metrics.horizontalAdvance(right) - kGap;
    painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(OneLine(owner), Qt::ElideRight, ownerWidth));
    painter.restore();
}

}  // namespace kurvo
