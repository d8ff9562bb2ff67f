#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when the English translation lacks a text of the sources: lupdate brings a copy of
# translations/tervalonda_en.ts up to date, and every entry it leaves unfinished (a new text,
# or one whose German changed) is named.
#   translations_complete.sh SOURCE-ROOT WORK-FOLDER
set -euo pipefail
root="$1"
work="$2"
rm -rf "$work"
mkdir -p "$work"
cp "$root/translations/tervalonda_en.ts" "$work/tervalonda_en.ts"
"$root/translations/update.sh" "$work/tervalonda_en.ts"
unfinished=$(grep -c 'type="unfinished"' "$work/tervalonda_en.ts" || true)
if [ "$unfinished" -ne 0 ]; then
  echo "translations/tervalonda_en.ts: $unfinished unfinished entries; run translations/update.sh and translate them:"
  grep -B2 'type="unfinished"' "$work/tervalonda_en.ts" | grep '<source>' | head -20
  exit 1
fi
echo "translations/tervalonda_en.ts: every text of the sources is translated"
