# The forest-party road: quick login, the lobby's station button, the forest-party tile (its pack
# downloads from the development HTTP server, unpacks and loads), the room choice's first room: the
# hall closes and the game's session logs in and enters (44201). At the table the bet board is
# raised: the green panda's cell is held for two seconds (one bet at once, then ten a second within
# the room's cap), and the bet vector goes out as 74 bytes; 20 s after the entry the development
# session sends the result (45152): the ring and the pointer spin until the winning figure stands at
# the result's arrow, the winner is shown, flies into the history and the wins show on the seats.
# Times are seconds of the run.
ROAD_FRAMES=2600        # 65 s of game time at 40 frames a second, played in real time
ROAD_SERVER_SECONDS=130 # the servers stop by themselves even if the script is killed (late enough for a
                        # second round: --frames 4420 reaches its lamp-run prelude)
ROAD_SERVER_ARGS=()
ROAD_HOST_ARGS=(
  --resources devassets/station
  --tap "640,360@6"          # the title screen is up by then
  --tap "990,78@11"          # the lobby's station button
  --tap "537,280@13"         # the forest-party tile: its pack downloads, then the game loads
  --tap "310,345@19"         # the room choice's first room (after its slide from the top the panel stands 60 higher than centred): off to the forest-party server
  --hold "502,285@24+2"      # the bet board's green panda, held for two seconds
)
ROAD_SUMMARY="the forest-party game: its pack, the room, a bet and the round's result"
# What the road's check looks for in the host's and the servers' logs (N*TEXT: at least N times).
ROAD_EVENTS=(
  "UICtr: the hall login is accepted; the lobby is open"
  "http: GET /sg/slwh/"
  "login: 116 mini-game address"
  "forest party: 44200 forest-party login"
  "forest party: 44201 forest room entry"
  "forest party: 44203 forest bets"
  "forest party: push forest result -> 45152"
)
