# The update road: the development servers announce resource pack version 2, newer than the
# version 1 that the start archive holds. The first launch downloads the pack (the loading screen
# shows "正在检查更新......N%" while the pieces arrive), unpacks it and loads its tables: its server
# switches show the players' own pictures, so at the table the neighbour's head picture comes over
# HTTP. A second launch on the same device folder asks again and is told its version 2 is current:
# nothing is downloaded. Times are seconds of the run.
ROAD_FRAMES=1000        # 25 s of game time at 40 frames a second, played in real time
ROAD_SECOND_FRAMES=280  # 7 s: the second start-up, up to the title screen
ROAD_SERVER_SECONDS=70  # the servers stop by themselves even if the script is killed
ROAD_SERVER_ARGS=(--resource-version 2)
ROAD_HOST_ARGS=(
  --tap "640,360@7"          # the title screen is up by then
  --tap "640,350@11"         # the lobby is open and its carousel at rest: the centred room card
  --hold "640,500@17+5"      # the table is up, the neighbour at seat 4 with the picture fetched
)
ROAD_SECOND_HOST_ARGS=()
ROAD_SUMMARY="resource pack version 2 downloaded and loaded; a second launch is current"
# What the road's check looks for in the host's and the servers' logs (N*TEXT: at least N times).
ROAD_EVENTS=(
  "-> 200, resource pack version 2"
  "download: data_androidGP.res 100%"
  "download: data_androidGP.res version 2 unpacked"
  "http: GET /hi/000/20002_sm.png -> 200"
  "UICtr: the hall login is accepted; the lobby is open"
  "hall: 44046 table snapshot"
  "hall: push fish wave"
  "-> 304, the device has version 2"
)
