# The station road: quick login, the lobby's station button opens the mini-game station (the
# server switches of devassets/station show the button and the four game tiles), a tap on the
# blackjack tile downloads its pack from the development HTTP server through the host's Java layer
# (the progress on the tile), the game unpacks it, checks it a second later, loads the game's
# pictures and sounds and opens the blackjack room choice; a room tap leaves the hall for the
# blackjack server (116, then its login and the room entry 44151). Times are seconds of the run.
ROAD_FRAMES=880         # 22 s of game time at 40 frames a second, played in real time
ROAD_SERVER_SECONDS=45  # the servers stop by themselves even if the script is killed
ROAD_SERVER_ARGS=()
ROAD_HOST_ARGS=(
  --resources devassets/station
  --tap "640,360@6"          # the title screen is up by then
  --tap "990,78@11"          # the lobby's station button
  --tap "340,280@13"         # the blackjack tile: its pack downloads, then the game loads
  --tap "344,305@18"         # the room choice's first room: off to the blackjack server
)
ROAD_SUMMARY="the mini-game station: the blackjack pack downloaded, its room choice"
# What the road's check looks for in the host's and the servers' logs (N*TEXT: at least N times).
ROAD_EVENTS=(
  "UICtr: the hall login is accepted; the lobby is open"
  "http: GET /sg/bj/zip_bj_android_jianti.zip -> 200"
  "fishhall: java: download: zip_bj_android_jianti.zip is complete"
  "unpack zip_bj_android_jianti.zip: done"
  "login: 116 mini-game address"
  "blackjack: 44150 blackjack login"
  "blackjack: 44151 enter"
)
