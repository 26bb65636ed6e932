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
# 1 on failure.
#
# It holds on a loaded machine: it acts only on what stays until it has
# acted (the game log says the human is to move; the score board shows the
# deal's row), and every wait is bounded by the game's own pace, not by a
# fixed time: a wait fails when the game log has not grown for several times
# the longest pause the game has made so far (never less than a floor), so a
# game slowed down by the machine gets longer bounds with it.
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
    [ -f "$work/game/Zavrolog.txt" ] && cp "$work/game/Zavrolog.txt" "$out/smoke_failure_log.txt"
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
log="$game/Zavrolog.txt"

# ---- the game's pace ----
# The game log grows at every step of a deal (every packet dealt, bid,
# buy and card). progress() notes each growth and the longest pause between
# two growths; stalled() is true once the log has not grown for the bound:
# 4 times that longest pause, at least stall_floor seconds.
stall_floor=30
longest_pause=1
log_size=-1
grew_at=$SECONDS
progress() {
    local size
    size=$(stat -c %s "$log" 2>/dev/null || echo 0)
    if [ "$size" != "$log_size" ]; then
        local pause=$((SECONDS - grew_at))
        [ $pause -gt $longest_pause ] && longest_pause=$pause
        log_size=$size
        grew_at=$SECONDS
    fi
}
stall_bound() {
    local b=$((4 * longest_pause))
    [ $b -lt $stall_floor ] && b=$stall_floor
    echo $b
}
stalled() {
    progress
    [ $((SECONDS - grew_at)) -gt "$(stall_bound)" ]
}
# The game answered us: whatever it did next starts a new pause.
acted() {
    progress
    grew_at=$SECONDS
}

main_window=""
while ! stalled; do
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended at start-up"
    main_window=$(xdotool search --onlyvisible --name '^Velmora 2\.5' 2>/dev/null | head -1)
    [ -n "$main_window" ] && break
    sleep 0.2
done
[ -n "$main_window" ] || fail "the table window did not appear within $(stall_bound) s"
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
# A quick click, press and release in one go. A card is played on the press
# and the release is a click on the hand, which continues a waiting game:
# the human's last card can end the deal within a tenth of a second (the
# other seats fold at once), and a slow release would then start the next
# deal before the score was seen.
tap() {
    xdotool mousemove "$((win_x + $1))" "$((win_y + $2))" click 1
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
while ! stalled; do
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
                acted
                echo "smoke: bid panel answered with button $i"
                break
            fi
        done
        bid_clicked=1
    elif [ "$pass" = "$table_green" ] && [ -n "$hearts" ] && [ "$hearts" != "$table_green" ]; then
        sleep 0.3
        import -window root "$out/smoke_suits.png"
        click $hearts_x $row_y
        acted
        suit_clicked=1
        echo "smoke: hearts named trump"
        break
    fi
    sleep 0.3
done
[ $bid_clicked -eq 1 ] || fail "the bid panel did not appear (no progress for $(stall_bound) s)"
[ $suit_clicked -eq 1 ] || fail "the suit buttons did not appear (no progress for $(stall_bound) s)"

# Waits for a line of the game log matching $1, for as long as the game
# keeps going (or $2 seconds when given).
wait_log() {
    local until=$((SECONDS + ${2:-1000000}))
    while [ $SECONDS -lt $until ] && ! stalled; do
        kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
        dismiss_boxes
        grep -q -- "$1" "$log" 2>/dev/null && return 0
        sleep 0.3
    done
    return 1
}

# The discard step logs the trumps before buying, then waits for a click.
wait_log '^<OST_FORE_KOP>$' || fail "the discard step did not come (no progress for $(stall_bound) s)"
sleep 0.5
import -window root "$out/smoke_table.png" || fail "no screenshot"
grep -q '^HUMAN Selects color Hj' "$log" 2>/dev/null || fail "the game log does not show the trump choice"
grep -qx '<BJUDIT_HOGST>' "$log" 2>/dev/null || fail "the game log does not show the highest bid"

# Click to proceed: a click on the bare table starts the buying.
bought=0
while ! stalled; do
    click 4 4
    acted
    if wait_log '_KOPER>$' 2; then bought=1; break; fi
done
[ $bought -eq 1 ] || fail "the click did not start the buying (no progress for $(stall_bound) s)"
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
# The human is to move when the play engine's last decision in the log is
# the one it made for seat 0 (its suggestion), with no card played since.
# That stays so until the human's card is played; a raised card alone does
# not (the second and third packets of a new deal are raised too).
human_to_move() {
    local last
    last=$(grep -E "^Detta ar av spelare: [0-3] 's synvinkel$|^(SYD|VAST|NORD|OST) plays: " "$log" 2>/dev/null |
        tail -1)
    [ "$last" = "Detta ar av spelare: 0 's synvinkel" ]
}
# The deal is scored when its row appears on the score board: the bid tile
# of row 0 at (904, 192), table green until the first deal is scored. The
# row stays until the game ends, whatever is clicked meanwhile.
scored_row() {
    import -window root -crop "37x37+$((win_x + 904))+$((win_y + 192))" -depth 8 txt:- 2>/dev/null |
        awk -v green="$table_green" 'NR > 1 && toupper($3) != green { found = 1; exit } END { exit !found }'
}
humans() {
    local n
    n=$(grep -c '^SYD plays: ' "$log" 2>/dev/null)
    echo "${n:-0}"
}

human_clicks=0
scored=0
while ! stalled; do
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended during trick play"
    dismiss_boxes
    if scored_row; then
        scored=1
        break
    fi
    if human_to_move; then
        x=$(raised_card_x)
        if [ -n "$x" ]; then
            before=$(humans)
            tap $((x + 4)) 600
            acted
            # The card is played at the click; wait for the log to say so.
            while [ "$(humans)" -le "$before" ] && ! stalled; do sleep 0.2; done
            [ "$(humans)" -gt "$before" ] || fail "the click on the suggested card was not taken"
            human_clicks=$((human_clicks + 1))
            echo "smoke: the human played its suggested card ($(humans))"
            continue
        fi
    fi
    sleep 0.3
done
if [ $scored -ne 1 ]; then
    waiting="the game was not waiting for the human"
    human_to_move && waiting="the human was to move, but no suggested card stood raised"
    fail "the deal was not scored: no progress for $(stall_bound) s ($waiting)"
fi
sleep 0.5
import -window root "$out/smoke_score.png" || fail "no screenshot of the score"
played=$(grep -c ' plays: ' "$log")
echo "smoke: deal scored after $played cards, $human_clicks played by clicks (longest pause of the game ${longest_pause} s)"
[ "$(humans)" -eq $human_clicks ] || fail "the human's cards were not all played by clicks"
echo "smoke: screenshots in $out"
exit 0
