// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The footer of every report page: whose page it is and which, so that a dropped page finds its
// student again, and what made it when.

#include <QDateTime>
#include <QString>

class QPainter;

namespace kurvo {

// Where one report's pages stand in the document they are painted into: a report of its own, or
// one student's pages among others'.
struct ReportPlacement {
    // The document's number of the report's first page.
    int firstDocumentPage = 1;
    // The document's page count; 0 when the report is the whole document.
    int documentPages = 0;
};

// "Kurvograf 1.0 · 16.12.2026 14:05"
QString ProgramAndTime(const QDateTime& when);

// "Сторінка 1 з 2", and in a longer document where that page stands in it.
QString PageNumberText(int page, int pages, const ReportPlacement& placement);

// Paints the footer at the bottom of the painter's current page (A4 in points): `owner` (the
// identification, on one line, cut to fit) on the left, the page's number, the program and
// `when` on the right, under a rule.
void PaintPageFooter(QPainter& painter, const QString& owner, int page, int pages,
                     const ReportPlacement& placement, const QDateTime& when);

}  // namespace kurvo
