// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The printing module's file says which build of the program it belongs to in an ELF note of its
// own: the program reads it from the file before loading it, so that a module of another build
// never runs, not even its start-up code.

namespace kurvo {

// The note: owner "Kurvograf", type 1, and the interface text.
inline constexpr char kPrintingNoteOwner[] = "Kurvograf";
inline constexpr unsigned kPrintingNoteType = 1;

}  // namespace kurvo

// The interface: the program's version, and a number that goes up whenever the entries' types
// change. Expands where KURVO_VERSION is defined.
#define KURVO_PRINTING_INTERFACE KURVO_VERSION "/1"

// Puts the note declaring `interface` (a string literal) into the module being built; the owner
// and type are the ones above.
#define KURVO_PRINTING_NOTE(interface)                   \
    asm(".pushsection .note.kurvograf, \"a\", @note\n" \
        ".balign 4\n"                                    \
        ".long 2f - 1f\n"                                \
        ".long 4f - 3f\n"                                \
        ".long 1\n"                                      \
        "1: .asciz \"Kurvograf\"\n"                      \
        "2: .balign 4\n"                                 \
        "3: .asciz \"" interface "\"\n"                  \
        "4: .balign 4\n"                                 \
        ".popsection\n")
