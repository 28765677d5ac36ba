# The catch road: the fishing road's way to the table, then a finger held towards the lower left
# corner, where the servers' fish swim in, so that the cannon keeps catching them: coins jump out
# of every caught fish and fly to the cannon with the gold numbers. Times are seconds of the run.
ROAD_FRAMES=1000        # 25 s of game time at 40 frames a second, played in real time
ROAD_SERVER_SECONDS=45  # the servers stop by themselves even if the script is killed
ROAD_SERVER_ARGS=()
ROAD_HOST_ARGS=(
  --tap "640,360@6"          # the title screen is up by then
  --tap "640,350@10"         # the lobby is open and its carousel at rest: the centred room card
  --hold "120,60@16+8"       # the table is up: the cannon fires at the fish of the lower left corner
)
ROAD_SUMMARY="a finger held towards the fish in the table's lower left corner"
# What the road's check looks for in the host's and the servers' logs (N*TEXT: at least N times).
ROAD_EVENTS=(
  "UICtr: the hall login is accepted; the lobby is open"
  "hall: 44046 table snapshot"
  "hall: push fish wave"
  "hall: 44004 shot"
  "hall: 44005 hit fish"
  "-> 44005 caught"
  "hall: push neighbour's catch -> 45002 user 20002 caught fish"
)
