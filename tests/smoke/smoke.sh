#!/usr/bin/env bash
# Smoke test in a real window: starts the game under Xvfb and plays a deal
# through to its score with xdotool clicks, as a user would: the bid panel,
# a suit button, the click to go on to buying, then the human's trumps as the
# game suggests them (the suggested card stands raised out of the hand), and
# saves screenshots into the output folder.
#
#   smoke.sh <velmora binary> <output folder>
#
# Exit 0 on success, 77 when Xvfb, xdotool or import is missing (skipped),
# 1 on failure. Every wait is bounded.
set -u

bin=${1:?velmora binary}
out=${2:?output folder}
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null 2>&1 || { echo "smoke: $tool not found, skipped"; exit 77; }
done
mkdir -p "$out"

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "smoke: FAILED: $*"
    [ -f "$work/app.log" ] && sed 's/^/smoke: app: /' "$work/app.log" | tail -20
    [ -n "$xvfb_pid" ] && import -window root "$out/smoke_failure.png" 2>/dev/null
    exit 1
}

# A display nobody uses.
display=""
for n in $(seq 91 160); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || fail "no free display"

Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 1 50); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.2
done
xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb did not start on $display"

# The game runs in its own folder with its data files: a copy, so that the
# bidding is known (West bids 7, everybody else passes, and the human, who
# deals the first deal, is asked last) and the log lands in the copy.
game="$work/game"
mkdir -p "$game"
cp "$bin" "$game/velmora" || fail "cannot copy $bin"
for f in "$(dirname "$bin")"/*.txt "$(dirname "$bin")"/*.TXT; do
    [ -f "$f" ] && [ "$(basename "$f")" != "Zavrolog.txt" ] && cp "$f" "$game/"
done
printf 'Version,smoke\nRULE,RoleInRound,LEAD,!,Name,lead7,EXECUTES,100,BID,7,END\nSTOP\n' >"$game/ZavroBidRulesAI.txt"

# The game keeps its settings under the configuration folder: use our own.
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
QT_QPA_PLATFORM=xcb "$game/velmora" >"$work/app.log" 2>&1 &
app_pid=$!

main_window=""
for _ in $(seq 1 100); do
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended at start-up"
    main_window=$(xdotool search --onlyvisible --name '^Velmora 2\.5' 2>/dev/null | head -1)
    [ -n "$main_window" ] && break
    sleep 0.2
done
[ -n "$main_window" ] || fail "the table window did not appear"
eval "$(xdotool getwindowgeometry --shell "$main_window")"
win_x=$X
win_y=$Y
echo "smoke: table window $main_window at $win_x,$win_y (${WIDTH}x$HEIGHT)"

# Colour of one pixel of the table window, as #RRGGBB.
pixel() {
    import -window root -crop "1x1+$((win_x + $1))+$((win_y + $2))" -depth 8 txt:- 2>/dev/null |
        tail -1 | grep -o '#[0-9A-Fa-f]\{6\}' | head -1 | tr 'a-f' 'A-F'
}
click() {
    xdotool mousemove "$((win_x + $1))" "$((win_y + $2))" mousedown 1
    sleep 0.15
    xdotool mouseup 1
}
# Message boxes (a data file the game reports) are answered with Return.
dismiss_boxes() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
        [ "$w" = "$main_window" ] && continue
        echo "smoke: answering box: $(xdotool getwindowname "$w" 2>/dev/null)"
        xdotool windowfocus "$w" 2>/dev/null
        sleep 0.1
        xdotool key Return
        sleep 0.2
    done
}

table_green="#008000"
# Centres of the pass button (bid button i lies 40 pixels further right per
# index) and of the hearts suit button: the suit buttons share the row.
pass_x=210; row_y=514
hearts_x=490

bid_clicked=0
suit_clicked=0
deadline=$((SECONDS + 60))
while [ $SECONDS -lt $deadline ]; do
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended during the deal"
    dismiss_boxes
    pass=$(pixel $pass_x $row_y)
    hearts=$(pixel $hearts_x $row_y)
    if [ "$pass" != "$table_green" ] && [ $bid_clicked -eq 0 ]; then
        # The bid panel is open: the highest bid shown (the dealer sees up
        # to one above the highest bid), which wins the contract for the
        # dealer, who bids last.
        sleep 0.3
        import -window root "$out/smoke_bidpanel.png"
        for i in 9 8 7 6 5 4 3 2 1 0; do
            bx=$((210 + 40 * i))
            if [ "$(pixel $bx $row_y)" != "$table_green" ]; then
                click $bx $row_y
                echo "smoke: bid panel answered with button $i"
                break
            fi
        done
        bid_clicked=1
    elif [ "$pass" = "$table_green" ] && [ -n "$hearts" ] && [ "$hearts" != "$table_green" ]; then
        sleep 0.3
        import -window root "$out/smoke_suits.png"
        click $hearts_x $row_y
        suit_clicked=1
        echo "smoke: hearts named trump"
        break
    fi
    sleep 0.3
done
[ $bid_clicked -eq 1 ] || fail "the bid panel did not appear"
[ $suit_clicked -eq 1 ] || fail "the suit buttons did not appear within 60 s"

log="$game/Zavrolog.txt"
# Waits up to $2 seconds for a line of the game log matching $1.
wait_log() {
    local until=$((SECONDS + $2))
    while [ $SECONDS -lt $until ]; do
        kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
        dismiss_boxes
        grep -q -- "$1" "$log" 2>/dev/null && return 0
        sleep 0.3
    done
    return 1
}

# The discard step logs the trumps before buying, then waits for a click.
wait_log '^<OST_FORE_KOP>$' 15 || fail "the discard step did not come"
sleep 0.5
import -window root "$out/smoke_table.png" || fail "no screenshot"
grep -q '^HUMAN Selects color Hj' "$log" 2>/dev/null || fail "the game log does not show the trump choice"
grep -qx '<BJUDIT_HOGST>' "$log" 2>/dev/null || fail "the game log does not show the highest bid"

# Click to proceed: a click on the bare table starts the buying.
bought=0
for _ in $(seq 1 10); do
    click 4 4
    if wait_log '_KOPER>$' 1; then bought=1; break; fi
done
[ $bought -eq 1 ] || fail "the click did not start the buying"
echo "smoke: buying done"

# Trick play. The human's hand lies at (208, 552); a card stands 10 pixels
# higher when raised, so a row 5 pixels below the hand's top edge shows only
# the raised card: the one the game suggests when the human is to play.
hand_x=200; hand_w=420; raised_y=557
raised_card_x() {
    import -window root -crop "${hand_w}x1+$((win_x + hand_x))+$((win_y + raised_y))" -depth 8 txt:- 2>/dev/null |
        awk -v green="$table_green" -v x0="$hand_x" '
            NR > 1 { split($1, p, ","); if (toupper($3) != green) { print x0 + p[1]; exit } }'
}
# Replay button: shown when the deal has been scored.
replay_x=530; replay_y=514

human_clicks=0
scored=0
deadline=$((SECONDS + 80))
while [ $SECONDS -lt $deadline ]; do
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended during trick play"
    dismiss_boxes
    if grep -q ' plays: ' "$log" 2>/dev/null && [ "$(pixel $replay_x $replay_y)" != "$table_green" ]; then
        scored=1
        break
    fi
    x=$(raised_card_x)
    if [ -n "$x" ]; then
        before=$(grep -c '^SYD plays: ' "$log")
        sleep 0.2
        click $((x + 4)) 600
        sleep 0.5
        after=$(grep -c '^SYD plays: ' "$log")
        [ "$after" -gt "$before" ] && human_clicks=$((human_clicks + 1)) && echo "smoke: the human played its suggested card ($after)"
        continue
    fi
    sleep 0.3
done
[ $scored -eq 1 ] || fail "the deal was not scored within 80 s"
sleep 0.5
import -window root "$out/smoke_score.png" || fail "no screenshot of the score"
played=$(grep -c ' plays: ' "$log")
echo "smoke: deal scored after $played cards, $human_clicks played by clicks"
[ "$(grep -c '^SYD plays: ' "$log")" -eq $human_clicks ] || fail "the human's cards were not all played by clicks"
echo "smoke: screenshots in $out"
exit 0
