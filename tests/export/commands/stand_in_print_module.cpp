// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A stand-in for the printing module, built declaring this build's interface, another's or none.
// Loading it leaves the file KURVO_TEST_MODULE_MARKER names, and calling an entry ends the
// process: a test sees whether any of its code ran.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "print/printing_note.h"

#ifdef KURVO_TEST_DECLARED_INTERFACE
KURVO_PRINTING_NOTE(KURVO_TEST_DECLARED_INTERFACE);
#endif

__attribute__((constructor)) static void LeaveMarker() {
    if (const char* marker = std::getenv("KURVO_TEST_MODULE_MARKER")) {
        ::close(::open(marker, O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
    }
}

extern "C" __attribute__((visibility("default"))) void KurvoChoosePrinter() {
    std::abort();
}

extern "C" __attribute__((visibility("default"))) void KurvoPrintPages() {
    std::abort();
}
