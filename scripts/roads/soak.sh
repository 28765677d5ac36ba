# The soak road: the fishing road's way to a table, then an hour of game time with a finger held
# on the table (firing at the cannon's interval, the hall answering every shot and hit, pushing
# waves of fish, the neighbour's shots, catches and chat, and broadcasts), played as fast as the
# host can on game time (--fast), about a minute on a desktop. The host's resident memory is
# sampled every few seconds of the run: it stays flat once the table is up.
ROAD_FRAMES=145000           # an hour and 25 s of game time at 40 frames a second
ROAD_SERVER_SECONDS=600      # the servers stop by themselves even if the script is killed
ROAD_SERVER_ARGS=()          # under --fast the hall's timed pushes follow the game's clock
ROAD_MEMORY_SAMPLES=1        # run.sh samples the host's memory while it runs
ROAD_HOST_ARGS=(
  --fast
  --tap "640,360@6"          # the title screen is up by then
  --tap "640,350@10"         # the lobby is open and its carousel at rest: the centred room card
  --hold "120,60@16+3605"    # the table is up: the cannon fires for an hour where the fish swim in
)
ROAD_SUMMARY="an hour of firing at the table under --fast; the host's memory stays flat"
# What the road's check looks for in the host's and the servers' logs (N*TEXT: at least N times).
ROAD_EVENTS=(
  "UICtr: the hall login is accepted; the lobby is open"
  "hall: 44046 table snapshot"
  "hall: push fish wave"
  "hall: 44004 shot"
  "hall: 44005 hit fish"
  "-> 44005 caught"
  "hall: push neighbour's catch"
  "memory: over the run's second half"
)
