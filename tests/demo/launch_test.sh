#!/usr/bin/env bash
# scripts/launch with a stand-in program that records where and on which Wine prefix it
# started:  launch_test.sh LAUNCH KEY_TOOL
set -uo pipefail
launch="$(realpath "$1")"
key_tool="$(realpath "$2")"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
demo="$(cd "$(dirname "$launch")/../demo" && pwd)"
cat >"$tmp/program" <<STAND_IN
#!/usr/bin/env bash
echo "\$PWD \${WINEPREFIX:-none}" >"$tmp/started"
STAND_IN
chmod +x "$tmp/program"
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# Runs launch in a clean environment of its own; $1 names the case, the rest are variables.
run() {
  local name=$1; shift
  rm -f "$tmp/started"
  mkdir -p "$tmp/home" "$tmp/cwd"
  (cd "$tmp/cwd" && env -i PATH="$PATH" HOME="$tmp/home" XDG_DATA_HOME="$tmp/data" \
    FOLIOSET_REGISTRY="$tmp/own.reg" "$@" "$launch" "$key_tool" "$tmp/program") >"$tmp/out" 2>&1
  status=$?
  out="$(cat "$tmp/out")"
  started="$(cat "$tmp/started" 2>/dev/null || echo "not started")"
  echo "[$name] status $status: $out / $started"
}

jw='[Software\\Jw_cad\\jw_win] 1700000000'

# No key anywhere: the demo, from a fresh copy of its files.
rm -f "$tmp/own.reg"
run "no key" DISPLAY=:9 WINEPREFIX="$tmp/nowine"
[ $status -eq 0 ] || fail "no key: status $status"
[ "$(grep -c "runs on the demo" <<<"$out")" -eq 1 ] || fail "no key: no demo line"
grep -q "開く and open plan\.zov in $tmp/data/Folioset/demo " <<<"$out" || fail "no key: does not say what to open"
[ "$started" = "$tmp/data/Folioset/demo $demo" ] || fail "no key: started as '$started'"
cmp -s "$tmp/data/Folioset/demo/plan.zov" "$demo/plan.zov" || fail "no key: plan.zov not copied"

# A copy the user saved stays.
echo edited >"$tmp/data/Folioset/demo/plan.zov"
run "kept copy" WAYLAND_DISPLAY=wayland-0
[ "$(cat "$tmp/data/Folioset/demo/plan.zov")" = edited ] || fail "kept copy: overwritten"

# The key in Wine's hive of $WINEPREFIX, or in ~/.wine, or in the own hive: the program as it is.
mkdir -p "$tmp/wine" "$tmp/home/.wine"
printf 'WINE REGISTRY Version 2\n\n%s\n"x"="1"\n' "$jw" >"$tmp/wine/user.reg"
run "key in WINEPREFIX" DISPLAY=:9 WINEPREFIX="$tmp/wine"
[ "$started" = "$tmp/cwd $tmp/wine" ] && [ -z "$out" ] || fail "key in WINEPREFIX"
cp "$tmp/wine/user.reg" "$tmp/home/.wine/user.reg"
run "key in ~/.wine" QT_QPA_PLATFORM=offscreen
[ "$started" = "$tmp/cwd none" ] || fail "key in ~/.wine"
rm "$tmp/home/.wine/user.reg"
printf 'Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\JW_CAD]\n' >"$tmp/own.reg"
run "key in own hive" DISPLAY=:9
[ "$started" = "$tmp/cwd none" ] || fail "key in own hive"

# A key deleted in the own hive hides Wine's: the demo.
printf 'Windows Registry Editor Version 5.00\n\n[-HKEY_CURRENT_USER\\Software\\Jw_cad]\n' >"$tmp/own.reg"
run "key hidden" DISPLAY=:9 WINEPREFIX="$tmp/wine"
[ "$started" = "$tmp/data/Folioset/demo $demo" ] || fail "key hidden: started as '$started'"

# No display: how to get one, and a failure.
run "no display"
[ $status -eq 1 ] && [ "$started" = "not started" ] || fail "no display: status $status, $started"
grep -q "xvfb-run" <<<"$out" || fail "no display: says nothing of xvfb-run"

exit $failed
