#!/usr/bin/env bash
# cups_print_test.sh TEST_PROGRAM: prints end to end through a private CUPS
# server, started here and stopped on exit, whose one printer (the default)
# writes each job to a file. Needs root (the scheduler's filters and backends
# run as the lp user); anywhere else it says so and exits 77, which ctest
# reports as skipped.
set -euo pipefail
program=$1
if [ "$(id -u)" -ne 0 ]; then
  echo "The CUPS print test needs root to run its own scheduler; not run." >&2
  exit 77
fi
for tool in cupsd lpadmin lpstat; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/setup.sh installs it" >&2; exit 1; }
done
dir=$(mktemp -d /tmp/veltro-cups.XXXXXX)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT

# First no server at all: the program must see no printer.
CUPS_SERVER="$dir/none.sock" "$program" --gtest_filter='NoPrinter.*'

mkdir -p "$dir"/{root,spool,cache,state,tmp,log,out,bin/backend}
for d in filter daemon cgi-bin monitor notifier driver; do
  [ -e "/usr/lib/cups/$d" ] && ln -s "/usr/lib/cups/$d" "$dir/bin/$d"
done
cat >"$dir/bin/backend/veltrofile" <<'BACKEND'
#!/bin/sh
# Writes the job's document to the path of the device URI, whole or not at all.
[ $# -eq 0 ] && { echo 'direct veltrofile "Unknown" "File"'; exit 0; }
target=${DEVICE_URI#veltrofile:}
if [ -n "${6:-}" ]; then cat "$6" >"$target.part"; else cat >"$target.part"; fi && mv "$target.part" "$target"
BACKEND
chmod 700 "$dir/bin/backend/veltrofile" # run as root, so it may write here
cat >"$dir/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel warn
Browsing No
WebInterface No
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
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$dir/cups-files.conf" <<CONF
ServerRoot $dir/root
ServerBin $dir/bin
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/tmp
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
SystemGroup root
User lp
Group lp
CONF
cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" &
pid=$!
export CUPS_SERVER="$dir/cups.sock"
for _ in $(seq 50); do
  lpstat -r >/dev/null 2>&1 && break
  sleep 0.2
done
lpstat -r >/dev/null || { echo "the CUPS scheduler did not start:" >&2; cat "$dir/log/error_log" >&2; exit 1; }
# A raw queue hands the PDF that Qt makes straight to the backend.
lpadmin -p VeltroPDF -E -v "veltrofile:$dir/out/printed.pdf" -m raw 2>&1 | grep -v deprecated || true
lpadmin -d VeltroPDF
VELTRO_CUPS_OUT="$dir/out/printed.pdf" "$program" --gtest_filter='CupsPrinter.*'
