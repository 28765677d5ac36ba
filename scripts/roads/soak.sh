# The soak road: the fishing road's way to a table, then an hour of game time with a finger held
# on the table (firing at the cannon's interval, the hall answering every shot and hit, pushing
# waves of fish, the neighbour's shots, catches and chat, and broadcasts), played as fast as the
# host can on game time (--fast), about a minute on a desktop. The host's resident memory is
# sampled every few seconds of the run: it stays flat once the table is up.
ROAD_FRAMES=145000           # an hour and 25 s of game time at 40 frames a second
ROAD_SERVER_SECONDS=600      # the servers stop by themselves even if the script is killed
ROAD_SERVER_ARGS=(--speed 600) # the hall's timed pushes (fish waves, the neighbour) keep up with the fast frames
ROAD_MEMORY_SAMPLES=1        # run.sh samples the host's memory while it runs
ROAD_HOST_ARGS=(
  --fast
  --tap "640,360@6"          # the title screen is up by then
  --tap "640,350@10"         # the lobby is open and its carousel at rest: the centred room card
  --hold "120,60@16+3605"    # the table is up: the cannon fires for an hour where the fish swim in
)
