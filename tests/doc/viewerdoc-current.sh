# doc/viewerdoc.info must be exactly what the generator makes of
# doc/viewerdoc.in with the command list and the variable table of this
# build, tag table included; doc/regen-viewerdoc brings it up to date.
set -euo pipefail
work=$(mktemp -d "${TMPDIR:-/tmp}/viewerdoc-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
"$BINDIR/viewerdoc-gen" "$SRCDIR/doc/viewerdoc.in" >"$work/viewerdoc.info"
"$SRCDIR/doc/retag" "$work/viewerdoc.info"
if ! cmp -s "$work/viewerdoc.info" "$SRCDIR/doc/viewerdoc.info"; then
  diff -u "$SRCDIR/doc/viewerdoc.info" "$work/viewerdoc.info" | head -60 >&2 || true
  echo "FAIL: doc/viewerdoc.info is stale; run doc/regen-viewerdoc" >&2
  exit 1
fi
