# The birds-and-beasts road: quick login, the lobby's station button, the birds-and-beasts tile
# (its pack downloads from the development HTTP server, unpacks and loads), the room choice's
# first room: the hall closes and the game's session logs in and enters (44301). At the table the
# bet board is up: the lion item is held for two seconds (one bet at once, then ten a second), the
# repeat timer sends the bet vector; 15 s after the entry the development session draws (45302),
# the light runs round the ring to the lion, the round's show plays and clears. Times are seconds
# of the run.
ROAD_FRAMES=2400        # 60 s of game time at 40 frames a second, played in real time
ROAD_SERVER_SECONDS=80  # the servers stop by themselves even if the script is killed
ROAD_SERVER_ARGS=()
ROAD_HOST_ARGS=(
  --resources devassets/station
  --tap "640,360@6"          # the title screen is up by then
  --tap "990,78@11"          # the lobby's station button
  --tap "734,300@14.5"       # the birds-and-beasts tile: its pack downloads, then the game loads
  --tap "308,318@22"         # the room choice's first room: off to the birds-and-beasts server
  --hold "345,215@27+2"      # the bet board's lion item, held for two seconds
)
ROAD_SUMMARY="the birds-and-beasts game: its pack, the room, the bets and the draw"
# What the road's check looks for in the host's and the servers' logs (N*TEXT: at least N times).
ROAD_EVENTS=(
  "UICtr: the hall login is accepted; the lobby is open"
  "http: GET /sg/fqzs/"
  "login: 116 mini-game address"
  "birds and beasts: 44300 birds-and-beasts login"
  "birds and beasts: 44301 birds-and-beasts room entry"
  "birds and beasts: 44303 birds-and-beasts bets"
  "birds and beasts: push birds-and-beasts draw"
)
