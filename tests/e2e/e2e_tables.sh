#!/bin/bash
# A competition day with two real scoreboards under a real X server and a real club server.
#
#   e2e_tables.sh <zelvano> <zelvano-club> <tables_fixture> <artifacts dir>
#
# The club's base holds a handicap round robin on "Billard 1" and "Billard 2"; zelvano-club
# serves it on 127.0.0.1. Two scoreboards (each its own HOME) publish live as those tables
# and take assigned matches. Each gets a match: F2, Tab to "Oui", Return, then its runs
# typed with real key events (xdotool) so that the player with the shorter distance wins
# on fewer points (or player 1 wins, distances being equal). Table 1's result must reach
# the club with that winner and 2 / 0 match points. Table 2 plays its match while the club
# is stopped, is killed with SIGKILL once the result is in its outbox, then the club and
# the scoreboard start again: the result must be stored exactly once.
#
# Then a third scoreboard, "Billard 3", plays three matches of two players that end level,
# each its own competition: a round robin match where player 2 equalizes in the equalizing
# inning (a draw, 1 / 1 match points), a knockout final whose draw further innings decide
# (the one who leads after player 2's run wins), and one whose draw the referee decides on
# the scoreboard ("Match nul : qui gagne ?", answered with keys). The club must store each
# result with its winner, match points and how it was decided.
#
# Exit code 77 (skipped) when xvfb-run or xdotool is missing. Every wait is a bounded poll.
set -u

if [ "${1:-}" = "--inner" ]; then
    INNER=1
    shift
else
    INNER=0
fi
ZELVANO=$1
CLUB=$2
FIXTURE=$3
ARTIFACTS=$4

fail() {
    echo "FAIL: $*" >&2
    if [ -n "${WORK:-}" ]; then
        for log in "$WORK"/*.log; do
            [ -f "$log" ] && { echo "--- ${log##*/}:"; tail -n 15 "$log"; } >&2
        done
    fi
    if [ "$INNER" = 1 ] && command -v import >/dev/null 2>&1; then
        import -window root "$ARTIFACTS/failure.png" 2>/dev/null && echo "screen at the failure: $ARTIFACTS/failure.png" >&2
    fi
    exit 1
}

poll() {
    local limit=$1 what=$2
    shift 2
    local deadline=$((SECONDS + limit))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "gave up waiting for $what after ${limit} s"
        sleep 0.05
    done
}

if [ "$INNER" = 0 ]; then
    for tool in xvfb-run xdotool; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "SKIP: $tool is not installed (Debian packages xvfb and xdotool)"
            exit 77
        fi
    done
    mkdir -p "$ARTIFACTS" || fail "cannot create $ARTIFACTS"
    xvfb-run -a -s "-screen 0 1280x720x24 -nolisten tcp" "$BASH" "$0" --inner "$@"
    status=$?
    [ "$status" = 0 ] && echo "PASS: three tables, their results stored once, the draws and tie-breaks too, in ${SECONDS} s"
    exit "$status"
fi

WORK=$(mktemp -d "${TMPDIR:-/tmp}/zelvano-tables.XXXXXX") || fail "mktemp"
BASE=$WORK/club.sqlite
CLUB_PID=
PIDS=()
cleanup() {
    for p in "${PIDS[@]}" $CLUB_PID; do
        kill -KILL "$p" 2>/dev/null
        wait "$p" 2>/dev/null
    done
    if [ -n "${KEEP:-}" ]; then echo "work folder kept: $WORK"; else rm -rf "$WORK"; fi
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_DOCUMENTS_DIR QT_QPA_PLATFORM

"$FIXTURE" make "$BASE" || fail "the competition could not be made"

PORT=
start_club() {
    # The log is emptied here, not by the background job's redirection: that one may come
    # after the first look, which would then read the previous run's port line.
    : >"$WORK/club.log"
    "$CLUB" --listen 127.0.0.1 --http-port "${PORT:-0}" --frame-port 0 --db "$BASE" --withdraw-offline 1 \
        >>"$WORK/club.log" 2>&1 &
    CLUB_PID=$!
    listening() {
        local port
        port=$(sed -n 's|.*http://[^:]*:\([0-9][0-9]*\)/, feuilles port.*|\1|p' "$WORK/club.log" | head -n 1)
        [ -n "$port" ] && PORT=$port
    }
    poll 20 "the club server" listening
}
stop_club() {
    kill -TERM "$CLUB_PID" 2>/dev/null
    wait "$CLUB_PID" 2>/dev/null
    CLUB_PID=
}
start_club
echo "club server on 127.0.0.1:$PORT"

# A scoreboard: its HOME, its settings ("CLUB" with Competition=1), its window.
declare -A APP WIN
home_of() { echo "$WORK/table$1"; }
journal() { "$FIXTURE" journal "$(home_of "$1")/Documents/ResultatsClub.json"; }
start_table() {
    local n=$1 home
    home=$(home_of "$n")
    mkdir -p "$home/Documents"
    [ -f "$home/Documents/FeuilleMatch.ini" ] || printf '[CLUB]\r\nServeur=127.0.0.1\r\nPort=%s\r\nTable=Billard %s\r\nDirect=1\r\nCle=\r\nCompetition=1\r\n' \
        "$PORT" "$n" >"$home/Documents/FeuilleMatch.ini"
    local before try
    before=" $(xdotool search --onlyvisible --name '^Zelvano$' 2>/dev/null | tr '\n' ' ') "
    # Its window: the scoreboard window that was not there before (the windows of both
    # tables have the same title). A program that could not reach the X server (a busy
    # machine's Xvfb still settling) is started again, twice at most.
    new_window() {
        local id
        for id in $(xdotool search --onlyvisible --name '^Zelvano$' 2>/dev/null); do
            case "$before" in *" $id "*) ;; *) WIN[$n]=$id; return 0 ;; esac
        done
        kill -0 "${APP[$n]}" 2>/dev/null || return 2
        return 1
    }
    for try in 1 2 3; do
        HOME=$home LC_ALL=C.UTF-8 "$ZELVANO" >>"$WORK/table$n.log" 2>&1 &
        APP[$n]=$!
        PIDS+=("${APP[$n]}")
        local deadline=$((SECONDS + 20)) r=1
        while :; do
            new_window
            r=$?
            [ "$r" = 1 ] && [ "$SECONDS" -lt "$deadline" ] || break
            sleep 0.05
        done
        [ "$r" = 0 ] && return 0
        [ "$r" = 2 ] || break
        echo "table $n: the program stopped before its window appeared (try $try)"
        sleep 0.5
    done
    fail "table $n's window did not appear"
}
keys() {
    local n=$1
    shift
    timeout 10 xdotool windowfocus --sync "${WIN[$n]}" || fail "table $n: could not focus"
    xdotool key --clearmodifiers --delay 60 "$@"
}
# The question of F2 ("Informations"), answered "Oui": Tab from "Non", Return.
answer_yes() {
    local id
    id=$(timeout 10 xdotool search --sync --onlyvisible --name '^Informations$' | head -n 1)
    [ -n "$id" ] || fail "no question after F2"
    xdotool key --clearmodifiers --delay 60 Tab Return
    no_question() { ! xdotool search --onlyvisible --name '^Informations$' >/dev/null 2>&1; }
    poll 10 "the question to close" no_question
}
run() { # table, points: the digits then Return
    local n=$1 p=$2 k=()
    for ((i = 0; i < ${#p}; i++)); do k+=("${p:i:1}"); done
    keys "$n" "${k[@]}" Return
}

# The runs that make a handicap win on fewer points: the shorter distance is reached, the
# other player stays 2 points above it (below his own); equal distances: player 1 wins.
# Sets P1 P2 (the runs) and WINNER (0 or 1).
plan() {
    local d1=$1 d2=$2
    if [ "$d1" -lt "$d2" ]; then
        P1=$d1 P2=$((d1 + 2)) WINNER=0
    elif [ "$d2" -lt "$d1" ]; then
        P1=$((d2 + 2)) P2=$d2 WINNER=1
    else
        P1=$d1 P2=$((d1 - 1)) WINNER=0
    fi
}
expected_points() { [ "$WINNER" = 0 ] && echo "2 0" || echo "0 2"; }

start_table 1
start_table 2
pending() { read -r p _ <<<"$(journal "$1")"; [ "$p" != "-" ]; }
poll 30 "an assignment on table 1" pending 1
poll 30 "an assignment on table 2" pending 2
import -window root "$ARTIFACTS/notices.png" 2>/dev/null

# --- Table 1: played and delivered while everything runs.
read -r A1 _ _ D1 D2 <<<"$(journal 1)"
echo "table 1: match $A1, distances $D1 / $D2"
keys 1 F2
answer_yes
current() { read -r _ c _ <<<"$(journal "$1")"; [ "$c" = "$2" ]; }
poll 10 "table 1 to start its match" current 1 "$A1"
plan "$D1" "$D2"
run 1 "$P1"
run 1 "$P2"
delivered() { read -r _ _ o _ <<<"$(journal "$1")"; [ "$o" = 0 ] && [ -n "$("$FIXTURE" result "$BASE" "$2" | grep '^1 ')" ]; }
poll 15 "table 1's result at the club" delivered 1 "$A1"
read -r stored winner mp1 mp2 _ <<<"$("$FIXTURE" result "$BASE" "$A1")"
[ "$stored $winner $mp1 $mp2" = "1 $WINNER $(expected_points)" ] \
    || fail "table 1: stored '$stored $winner $mp1 $mp2', expected '1 $WINNER $(expected_points)'"
echo "table 1: result stored once, winner player $((WINNER + 1)), match points $(expected_points)"
import -window root "$ARTIFACTS/table1-end.png" 2>/dev/null

# --- Table 2: the club stops, the match ends, the scoreboard is killed before delivery.
read -r A2 _ _ D1 D2 <<<"$(journal 2)"
echo "table 2: match $A2, distances $D1 / $D2"
keys 2 F2
answer_yes
poll 10 "table 2 to start its match" current 2 "$A2"
poll 10 "the club to hear table 2 started" grep -q "Billard 2" "$WORK/club.log"
stop_club
plan "$D1" "$D2"
run 2 "$P1"
run 2 "$P2"
queued() { read -r _ _ o _ <<<"$(journal "$1")"; [ "$o" = 1 ]; }
poll 10 "table 2's result in its outbox" queued 2
kill -KILL "${APP[2]}"
wait "${APP[2]}" 2>/dev/null
read -r stored _ <<<"$("$FIXTURE" result "$BASE" "$A2")"
[ "$stored" = 0 ] || fail "table 2's result reached a stopped club ($stored)"
start_club
start_table 2
poll 20 "table 2's result at the club after the restart" delivered 2 "$A2"
read -r stored winner mp1 mp2 _ <<<"$("$FIXTURE" result "$BASE" "$A2")"
[ "$stored $winner $mp1 $mp2" = "1 $WINNER $(expected_points)" ] \
    || fail "table 2: stored '$stored $winner $mp1 $mp2', expected '1 $WINNER $(expected_points)'"
echo "table 2: result stored exactly once after kill -9 and both restarts"

# --- Table 3: three matches that end level, one after the other.
start_table 3
A3=-
# The next match on table 3, which must be the one played to distance $1: started with F2.
next_level_match() {
    local d=$1 p c
    fresh() { read -r p _ <<<"$(journal 3)"; [ "$p" != "-" ] && [ "$p" != "$A3" ]; }
    poll 30 "a new assignment on table 3" fresh
    read -r A3 _ _ D1 D2 <<<"$(journal 3)"
    [ "$D1 $D2" = "$d $d" ] || fail "table 3: match $A3 is played to $D1 / $D2, expected $d / $d"
    echo "table 3: match $A3, distance $d"
    keys 3 F2
    answer_yes
    poll 10 "table 3 to start match $A3" current 3 "$A3"
}
# The result stored for table 3's match: "<winner> <match points 1> <match points 2> <decided by>".
check_level_result() {
    local what=$1 expected=$2 stored rest
    poll 15 "table 3's result at the club ($what)" delivered 3 "$A3"
    read -r stored rest <<<"$("$FIXTURE" result "$BASE" "$A3")"
    [ "$stored $rest" = "1 $expected" ] || fail "table 3 ($what): stored '$stored $rest', expected '1 $expected'"
    echo "table 3: $what stored once ($expected)"
}

# A round robin match: player 1 reaches 10, player 2 equalizes in the equalizing inning.
next_level_match 10
run 3 10
run 3 10
check_level_result "a draw" "-1 1 1 regles"

# A knockout final level at 11: one further inning each, player 1 leads after player 2's run.
next_level_match 11
run 3 11
run 3 11
run 3 3
run 3 1
check_level_result "a draw decided by further innings" "0 2 0 reprises"

# A knockout final level at 12, the referee designates player 2: the question opens with
# "Plus tard" focused (Enter designates nobody); Shift+Tab reaches player 2's button.
next_level_match 12
run 3 12
run 3 12
id=$(timeout 10 xdotool search --sync --onlyvisible --name '^Confirmer$' | head -n 1)
[ -n "$id" ] || fail "table 3: no question for the referee after the draw"
import -window root "$ARTIFACTS/referee.png" 2>/dev/null
xdotool key --clearmodifiers --delay 60 shift+Tab space
check_level_result "a draw the referee decided" "1 0 2 arbitre"
exit 0
