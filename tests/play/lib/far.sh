# Sourced after lib/played.sh: a game played further on from the played one, in "$far". Its player has twelve runs
# behind them, the multiplier of the first sets of missions, photo mode's first tutorial, a hurdle rally whose goals are
# all claimed and whose doubler waits for its next run, the event coins of the vine rush, and a time trial whose goals
# wait to be claimed. It is played ten minutes after the played game.
#
# It also fills "$tour": the played game, come back to the next morning, whose menu advertised the hurdle rally. The
# menu's next advert of the world tour, on a later day, is the vine rush's, which that player has never run.
far=$work/far
cp -r "$played" "$far"
./drive --clock 2025-01-15T12:10:00Z --data-dir "$far" "$lib/far.drive" > "$work/far.log" 2>&1 ||
    { cat "$work/far.log" >&2; fail 'the further game did not play'; }

tour=$work/tour
cp -r "$played" "$tour"
./drive --clock 2025-01-16T10:00:00Z --data-dir "$tour" "$lib/tour.drive" > "$work/tour.log" 2>&1 ||
    { cat "$work/tour.log" >&2; fail 'the played game did not come back to the advert of the hurdle rally'; }
