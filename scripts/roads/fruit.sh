# The fruit road: launch, quick login, then the lobby's station button opens the mini-game station
# (devassets/fruit switches it on, with the fruit machine its one game); the fruit machine's tile downloads its pack through the
# host's Java stand-in, unpacks and loads it, and its room choice opens. The enter button of the apple room takes the player from the hall to the login server,
# which names the fruit-machine server; its session logs in and the room entry (44401) opens the
# table. The development session then runs its round: betting (three bets on the apple), the draw
# landing on the apple cell 7, the double-up offered on the winnings, where the road doubles and
# guesses big (the server draws 10), and the settlement. Times are seconds of the run.
ROAD_FRAMES=2600        # 65 s of game time at 40 frames a second, played in real time
ROAD_SERVER_SECONDS=100 # the servers stop by themselves even if the script is killed (late enough for a
                        # second round: --frames 3600 reaches its big three)
ROAD_SERVER_ARGS=()
ROAD_HOST_ARGS=(
  --resources devassets/fruit
  --tap "640,360@6"          # the title screen is up by then
  --tap "990,78@11"          # the lobby's station button
  --tap "332,280@13"         # the station's fruit-machine tile: download, unpack, load
  --tap "316,132@19"         # the room choice's enter button under the apple room
  --tap "906,60@23" --tap "906,60@23.5" --tap "906,60@24"   # three bets on the apple
  --tap "641,420@53"         # the double-up board's double arrow
  --tap "871,420@54"         # its big button ("8~13")
)
ROAD_SUMMARY="the fruit machine: its pack, three bets, the draw, the double-up, settlement"
# What the road's check looks for in the host's and the servers' logs (N*TEXT: at least N times).
ROAD_EVENTS=(
  "UICtr: the hall login is accepted; the lobby is open"
  "http: GET /sg/sgj/"
  "login: 116 mini-game address"
  "fruit machine: 44400 fruit-machine login"
  "fruit machine: 44401 fruit room entry"
  "fruit machine: 44403 fruit bets"
  "fruit machine: push fruit draw -> 45402 draw: cell 7"
  "fruit machine: 44404 fruit double-up"
  "fruit machine: push fruit settlement -> 45402 settlement"
)
