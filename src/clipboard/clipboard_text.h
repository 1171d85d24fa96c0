// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// clipboard/: the clipboard's text for a paste, bounded; over X through a client of our own.
//
// The clipboard's text for a paste, read no further than a paste can use and no longer than a few
// seconds, so that a clipboard holding megabytes or a slow program holding it does not hold the
// window.

#include <QClipboard>
#include <cstddef>
#include <string>

namespace kurvo {

// The text of the clipboard (or, with `mode` Selection, of the text last selected) as UTF-8, cut
// to its first `limit` + 1 bytes at most: one byte more than `limit` tells a text too long.
// Empty when there is no text. Throws CommandFailure when the program that holds it does not
// give it within a few seconds.
std::string ClipboardText(std::size_t limit, QClipboard::Mode mode = QClipboard::Clipboard);

// Whether the clipboard offers text, without fetching it and within half a second: true also when
// another program holds it and does not say in time, so that the paste can tell the user.
bool ClipboardHasText();

}  // namespace kurvo
