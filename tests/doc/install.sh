# Configures a build for a fresh prefix in $TMPDIR, installs it there with
# the README's install command, and runs the installed reader without
# INFOPATH: it must find the dir file and the manuals of its own prefix and
# name that prefix once in its search path; a second install must leave the
# dir file byte for byte as it was. The prefix holds a blank, a DESTDIR
# install lands under DESTDIR, a dir file that exists keeps its entries, and
# the README's removal commands take the three entries out again.
set -euo pipefail
work=$(mktemp -d "${TMPDIR:-/tmp}/install-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
# The README installs into ~/scrivel; this home holds a blank.
readme_home="$work/the home"
prefix="$readme_home/scrivel"
mkdir "$readme_home"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The README's commands as written, run from the directory that holds the
# build tree "build": its line that installs into ~/scrivel, and its
# indented block that sets prefix and removes the entries.
install_line=$(grep -m1 -e '^    cmake --install build --prefix ~/scrivel' "$SRCDIR/README.md" |
  sed 's/ *#.*//')
removal_block=$(awk '/^    prefix=~\/scrivel$/ { on = 1 } on && /^$/ { exit } on { print substr($0, 5) }' \
  "$SRCDIR/README.md")
[ -n "$install_line" ] || fail "the README has no install command for ~/scrivel"
grep -q 'dirkeeper' <<<"$removal_block" || fail "the README has no removal commands"
readme_run() {
  (cd "$work" && HOME="$readme_home" bash -euc "$1")
}

sanitize=OFF
case ${SANITIZE:-} in ON | on | 1 | TRUE | true) sanitize=ON ;; esac
cmake -S "$SRCDIR" -B "$work/build" -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DSCRIVEL_SANITIZE="$sanitize" >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log" >&2; fail "configure"; }
cmake --build "$work/build" -j "${JOBS:-2}" --target info dirkeeper keymint entrysort \
  >"$work/build.log" 2>&1 || { tail -40 "$work/build.log" >&2; fail "build"; }
readme_run "$install_line" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "first install: $install_line"; }

for program in info dirkeeper keymint entrysort; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program not installed"
done
for manual in info viewerdoc scrivel; do
  cmp -s "$SRCDIR/doc/$manual.info" "$prefix/share/info/$manual.info" ||
    fail "share/info/$manual.info not installed"
done

# The reader as a user would start it: no INFOPATH, from a directory that
# holds no documents, with a home of its own.
mkdir "$work/home" "$work/cwd"
run_info() {
  (cd "$work/cwd" && env -u INFOPATH HOME="$work/home" LC_ALL=C TERM=screen \
    "$prefix/bin/info" "$@")
}

run_info -o - >"$work/dir.out" 2>"$work/dir.err" || fail "info showing the dir node"
for entry in '* info: (info).' '* viewerdoc: (viewerdoc).' '* scrivel: (scrivel).'; do
  grep -qF -- "$entry" "$work/dir.out" || fail "the dir node lacks '$entry'"
done

run_info info -o - >"$work/top.out" 2>/dev/null || fail "info info"
head -1 "$work/top.out" | grep -qxF "File: info.info, Node: Top, Next: Help, Up: (dir)" ||
  fail "info info wrote $(head -1 "$work/top.out")"
[ "$(run_info --where info)" = "$prefix/share/info/info.info" ] ||
  fail "info info found $(run_info --where info), not the installed manual"

status=0
bash "$SRCDIR/tests/doc/installed-path.sh" "$prefix" || status=$?
[ "$status" = 0 ] || [ "$status" = 77 ] || fail "the installed reader's search path"

run_info --show-options info -o - >"$work/options.out" 2>/dev/null ||
  fail "info --show-options info"
head -1 "$work/options.out" | grep -qF "File: viewerdoc.info, Node: Options," ||
  fail "--show-options info wrote $(head -1 "$work/options.out")"
# Each tool's name leads to its node of the reader's manual.
for tool in dirkeeper keymint entrysort; do
  run_info --show-options "$tool" -o - 2>/dev/null | head -1 | grep -qF "Node: $tool," ||
    fail "--show-options $tool did not find the tool's node"
done

cp "$prefix/share/info/dir" "$work/dir.first"
cmake --install "$work/build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "second install"; }
cmp "$work/dir.first" "$prefix/share/info/dir" || fail "a second install changed dir"
grep -c '^\* info: (info)\.' "$prefix/share/info/dir" | grep -qx 1 ||
  fail "dir holds the entry for info more than once"

# DESTDIR: the same files under it, the dir file entered there as well.
DESTDIR="$work/stage" cmake --install "$work/build" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "install with DESTDIR"; }
cmp "$work/dir.first" "$work/stage$prefix/share/info/dir" || fail "the dir file under DESTDIR"
[ -x "$work/stage$prefix/bin/info" ] || fail "bin/info not installed under DESTDIR"

# An existing dir file with entries of its own keeps them.
other="$work/other"
mkdir -p "$other/share/info"
printf '%s\n' "This is a dir file." "" $'\037' $'File: dir,\tNode: Top\tThe top' "" "* Menu:" "" \
  "Texts" "* foo: (foo).                   The foo manual." >"$other/share/info/dir"
cmake --install "$work/build" --prefix "$other" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "install over an existing dir file"; }
grep -qxF "* foo: (foo).                   The foo manual." "$other/share/info/dir" ||
  fail "the existing entry of dir was lost"
grep -qF "* viewerdoc: (viewerdoc)." "$other/share/info/dir" || fail "viewerdoc not entered"

# The README's removal commands leave none of the three entries in dir.
readme_run "$removal_block" >"$work/remove.out" 2>&1 ||
  { cat "$work/remove.out" >&2; fail "the README's removal commands"; }
[ ! -s "$work/remove.out" ] || { cat "$work/remove.out" >&2; fail "removal said something"; }
for entry in '* info: (info).' '* viewerdoc: (viewerdoc).' '* scrivel: (scrivel).'; do
  ! grep -qF -- "$entry" "$prefix/share/info/dir" || fail "dir still holds '$entry'"
done
