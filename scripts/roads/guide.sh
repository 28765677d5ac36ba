# The new-player road: the development servers hand out a player due the new-player guide and the
# relief-gold notice. Launch, tap the title screen, wait for the guide's gift box to land and its
# hand to show, tap the box (its level boxes are used and their items fly to the backpack), close
# the relief-gold notice that follows, then stay in the lobby until the ticker shows the hall's
# broadcast after the three local tips. Times are seconds of the run.
ROAD_FRAMES=2480        # 62 s of game time at 40 frames a second, played in real time
ROAD_SERVER_SECONDS=80  # the servers stop by themselves even if the script is killed
ROAD_SERVER_ARGS=(--new-player)
ROAD_HOST_ARGS=(
  --tap "640,360@6"          # the title screen is up by then
  --tap "640,360@19"         # the guide's box has landed in the middle and its hand shows
  --tap "1221,712@27"        # the relief-gold notice: its close button (on the placeholder background)
)
ROAD_SUMMARY="a new player: the guide's gift box, the relief notice, the lobby's ticker"
# What the road's check looks for in the host's and the servers' logs (N*TEXT: at least N times).
ROAD_EVENTS=(
  "UICtr: the hall login is accepted; the lobby is open"
  "hall: 44073 item use"
  "-> 44053 1 broadcasts"
)
