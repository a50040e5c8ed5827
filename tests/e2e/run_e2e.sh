#!/usr/bin/env bash
# End-to-end: the real binary in a real X display (Xvfb), driven with xdotool. Checks the main
# window's title and size, the held-key highlight on the keyboard picture, and that a second
# start hands its document to the running program.
set -euo pipefail
BIN=$(readlink -f "$1")
if [ -z "${KEYWRIGHT_E2E_INNER:-}" ]; then
    export KEYWRIGHT_E2E_INNER=1
    exec xvfb-run -a -s "-screen 0 1280x900x24" "$0" "$BIN"
fi

WORK=$(mktemp -d)
PID=""
cleanup() {
    [ -n "$PID" ] && kill "$PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT
# A home and a temporary folder of its own: no running Keywright of the user takes its documents.
export HOME=$WORK XDG_CONFIG_HOME=$WORK/.config XDG_RUNTIME_DIR=$WORK/run TMPDIR=$WORK
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

fail() { echo "FAIL: $*"; exit 1; }
pixel() { convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -n 1 | grep -o '#[0-9A-Fa-f]\{6\}'; }
crop_sum() { convert "$1" -crop "$2" -depth 8 -format '%#' info:; }

"$BIN" >"$WORK/log.txt" 2>&1 &
PID=$!
WID=$(timeout 20 xdotool search --sync --name '^Keywright$' | head -n 1) || fail "no window named Keywright"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$WID")"
[ "$WIDTH" -eq 1000 ] || fail "window width $WIDTH, want 1000"
MENU=$((HEIGHT - 600))
[ "$MENU" -ge 0 ] && [ "$MENU" -lt 60 ] || fail "window height $HEIGHT: content is not 600 high"
echo "window $WIDTH x $HEIGHT at $X,$Y (menu bar $MENU)"
xdotool windowfocus --sync "$WID" || true
sleep 0.5

# The A key on the board: keyboard picture at (104, 314) of the content, A's highlight at (64, 96).
AX=$((X + 104 + 64 + 23)); AY=$((Y + MENU + 314 + 96 + 34))
import -window root "$WORK/before.png"
xdotool keydown 38
sleep 0.5
import -window root "$WORK/held.png"
xdotool keyup 38
sleep 0.5
import -window root "$WORK/after.png"
B=$(pixel "$WORK/before.png" $AX $AY); H=$(pixel "$WORK/held.png" $AX $AY); A=$(pixel "$WORK/after.png" $AX $AY)
echo "A key pixel: before $B, held $H, after $A"
[ "$B" != "$H" ] || fail "holding A drew no highlight"
[ "$B" = "$A" ] || fail "the highlight stayed after the key was released"
# The typed "a" reached the input line.
[ "$(crop_sum "$WORK/before.png" "900x46+$((X + 50))+$((Y + MENU + 138))")" != \
  "$(crop_sum "$WORK/after.png" "900x46+$((X + 50))+$((Y + MENU + 138))")" ] || fail "the typed key did not show"

# A second start hands its document over and ends; the running window shows the document's title.
printf ';Handed Over Lesson;From the desktop:One more sentence.;もう一文。;note:Two.;二。;n:Three.;三。;n:Four.;四。;n:Five.;五。;n:*0' \
    > "$WORK/Lesson.typ"
TITLE="900x22+$((X + 127))+$((Y + MENU + 38))"
crop_sum "$WORK/after.png" "$TITLE" > "$WORK/title-before"
timeout 10 "$BIN" "$WORK/Lesson.typ" || fail "the second start did not hand over and end"
sleep 1
import -window root "$WORK/handed.png"
[ "$(crop_sum "$WORK/handed.png" "$TITLE")" != "$(cat "$WORK/title-before")" ] || fail "the title did not change"
kill -0 "$PID" || fail "the first program ended"
[ "$(xdotool search --onlyvisible --name '^Keywright$' | wc -l)" -eq 1 ] || fail "a second main window appeared"
# The editor: a row dragged with the mouse lands where it is dropped (a drag and drop needs a
# real display). Rows 30 high under a 22-high heading, the list at (11, 39) of the editor.
xdotool mousemove $((X + 906)) $((Y + MENU + 519)) click 1
EW=$(timeout 10 xdotool search --sync --onlyvisible --name '^エディタ$' | head -n 1) || fail "the editor did not open"
sleep 1
eval "$(xdotool getwindowgeometry --shell --prefix E "$EW")"
ROW() { echo $((EY + 39 + 22 + 30 * $1 + 15)); }
import -window root "$WORK/editor-before.png"
xdotool mousemove $((EX + 150)) "$(ROW 1)" mousedown 1
for d in 10 20 40 60 80; do xdotool mousemove $((EX + 150)) $(( $(ROW 1) + d )); sleep 0.1; done
xdotool mousemove $((EX + 150)) "$(ROW 4)"; sleep 0.3
xdotool mouseup 1
sleep 0.8
import -window root "$WORK/editor-after.png"
CELLS() { echo "780x26+$((EX + 45))+$(( $(ROW $1) - 13 ))"; }
[ "$(crop_sum "$WORK/editor-before.png" "$(CELLS 1)")" = "$(crop_sum "$WORK/editor-after.png" "$(CELLS 4)")" ] ||
    fail "the dragged row is not where it was dropped"
[ "$(crop_sum "$WORK/editor-before.png" "$(CELLS 1)")" != "$(crop_sum "$WORK/editor-after.png" "$(CELLS 1)")" ] ||
    fail "the row did not move"
if [ -n "${KEYWRIGHT_E2E_SHOTS:-}" ]; then cp "$WORK"/*.png "$KEYWRIGHT_E2E_SHOTS"/; fi
echo "1 passed, 0 failed"
