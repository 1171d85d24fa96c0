#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Printing the report through a real CUPS queue: a private cupsd of its own (its own socket,
# folders and logs) with one queue that writes each job into a file, and the report printed
# onto it by the program's own print path. The printed file's text must be the report's.
# Usage: print_through_cups.sh <test_export_commands> [folder to keep the printed file in].
# Exits 77 (skipped) when CUPS is missing or cannot start here.
set -euo pipefail
report_tests=$1
keep=${2:-}
for tool in cupsd lpadmin lpstat pdftotext; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
cupsd_pid=""
cleanup() {
    [ -n "$cupsd_pid" ] && kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work"/{conf,spool,cache,state,tmp,log,out,home}
# The queue's jobs are written by cupsd's unprivileged user.
chmod 0777 "$work/out"
chmod 0711 "$work"
socket=$work/cups.sock
cat >"$work/conf/cupsd.conf" <<CONF
Listen $socket
LogLevel warn
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
cat >"$work/conf/cups-files.conf" <<CONF
ServerRoot $work/conf
RequestRoot $work/spool
CacheDir $work/cache
StateDir $work/state
TempDir $work/tmp
AccessLog $work/log/access_log
ErrorLog $work/log/error_log
PageLog $work/log/page_log
Printcap $work/printcap
FileDevice Yes
ServerBin /usr/lib/cups
DataDir /usr/share/cups
CONF

cupsd -f -c "$work/conf/cupsd.conf" -s "$work/conf/cups-files.conf" >"$work/log/cupsd.out" 2>&1 &
cupsd_pid=$!
export CUPS_SERVER=$socket
for _ in $(seq 100); do
    lpstat -r 2>/dev/null | grep -q "is running" && break
    kill -0 "$cupsd_pid" 2>/dev/null || break
    sleep 0.1
done
if ! lpstat -r 2>/dev/null | grep -q "is running"; then
    echo "skipped: a private cupsd did not start here:"
    cat "$work/log/cupsd.out" "$work/log/error_log" 2>/dev/null | tail -n 5
    exit 77
fi

printed=$work/out/printed.pdf
# A queue that takes the program's PDF job through CUPS's own PDF filter into the file, the way a
# PDF printer does.
cat >"$work/pdf-file.ppd" <<'PPD'
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "KURVOPDF.PPD"
*Manufacturer: "Kurvograf"
*Product: "(Kurvograf test queue)"
*ModelName: "Kurvograf PDF file"
*ShortNickName: "Kurvograf PDF file"
*NickName: "Kurvograf PDF file"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*cupsVersion: 2.4
*cupsFilter2: "application/vnd.cups-pdf application/pdf 0 -"
*OpenUI *PageSize/Page Size: PickOne
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*DefaultImageableArea: A4
*ImageableArea A4/A4: "0 0 595 842"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
PPD
lpadmin -p KurvografTest -E -v "file://$printed" -P "$work/pdf-file.ppd" 2>&1 | grep -v -i deprecated || true
lpstat -p KurvografTest >/dev/null || { echo "FAIL: the queue was not created"; exit 1; }

status=0
HOME=$work/home XDG_CONFIG_HOME=$work/home/.config QT_QPA_PLATFORM=offscreen \
    KURVO_TEST_PRINTER=KurvografTest KURVO_TEST_PRINTED_FILE=$printed \
    "$report_tests" --gtest_filter='ReportPdfTest.PrintingPaintsTheSamePagesAsThePdf' || status=$?
if [ -n "$keep" ] && [ -s "$printed" ]; then
    mkdir -p "$keep"
    cp "$printed" "$keep/printed-through-cups.pdf"
fi
[ $status -eq 0 ] || { lpstat -W all -o; tail -n 30 "$work/log/error_log"; } 2>/dev/null || true
exit $status
