# The draw road: the servers announce resource pack version 2, whose lottery table the launch
# unpacks (as the update road); quick login, the centred room card; at the table the hall pushes the
# treasure materials (45015) a second after the table snapshot, then the table's treasure button
# opens the lucky draw on the best chest the materials open; the lever asks for a draw (44079),
# whose answer (50 lottery tickets and 2000 gold) plays the chest's opening show; a ring inside the
# chest row's window is picked and the chest opens on the prize, listed in the items-received
# panel. Times are seconds of the run.
ROAD_FRAMES=1160        # 29 s of game time at 40 frames a second, played in real time
ROAD_SERVER_SECONDS=50  # the servers stop by themselves even if the script is killed
ROAD_SERVER_ARGS=(--resource-version 2)
ROAD_HOST_ARGS=(
  --tap "640,360@7"          # the title screen is up by then
  --tap "640,350@11"         # the lobby is open and its carousel at rest: the centred room card
  --tap "52,540@17"          # the table is up and the materials pushed: the treasure button
  --tap "1030,340@19"        # the lever: the draw, then the chest's opening show
  --tap "553,321@22.5"       # the chest's first ring, inside the row's window: it flies back and opens on the prize
)
ROAD_SUMMARY="the table's treasure button: the lucky draw, its chest and its prize"
# What the road's check looks for in the host's and the servers' logs (N*TEXT: at least N times).
ROAD_EVENTS=(
  "-> 200, resource pack version 2"
  "UICtr: the hall login is accepted; the lobby is open"
  "hall: 44046 table snapshot"
  "hall: push fish wave"
  "hall: push treasure materials"
  "hall: 44079 treasure draw"
)
