#!/usr/bin/env bash
# Brings translations/*.ts in step with the texts of the code: new texts come in unfinished,
# texts the code no longer has go. Run it after adding or changing a text in tr(), then fill
# in what is unfinished (Qt Linguist, or by hand: each <message> wants its <translation>).
#   zelvory_en.ts  every text, in English
#   zelvory_ru.ts  only the counted texts (%n): their Russian one / few / many forms
# Usage: scripts/update-translations.sh [FOLDER]
#   with a folder, works on copies there and leaves the repository as it is (the test of
#   the translations does that). LUPDATE names the lupdate to use.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/translations}"
if [[ "$out" != "$root/translations" ]]; then
  mkdir -p "$out"
  cp "$root"/translations/*.ts "$out"/
fi
lupdate=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
common=(-extensions cpp,h -locations none -no-ui-lines -no-obsolete -source-language ru -silent)
cd "$root"
"$lupdate" src "${common[@]}" -target-language en -ts "$out/zelvory_en.ts"
"$lupdate" src "${common[@]}" -target-language ru -pluralonly -ts "$out/zelvory_ru.ts"
