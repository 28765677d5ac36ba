# The starter-pack road: the server switches of devassets/starter turn the new-player pack on
# ("isOpenQZLB" = "1") and give the five packs their rows; quick login, and the hall's answer to
# the pack query (44109, `fishhall_devservers --starter-pack 0`) opens the pack for sale after the
# login: its four slots, the cannon, the VIP block with the player's avatar framed as VIP 1 and the
# buy button. Its close button hands on to the panels due after login; then the lobby's VIP button
# opens the VIP panel of a player without VIP: ";" in the level digits, the grey icon, the bar at
# 0 and the first privilege page with the avatar in the frame of VIP 1. Times are seconds of the
# run.
ROAD_FRAMES=720         # 18 s of game time at 40 frames a second, played in real time
ROAD_SERVER_SECONDS=35  # the servers stop by themselves even if the script is killed
ROAD_SERVER_ARGS=(--starter-pack 0)
ROAD_HOST_ARGS=(
  --resources devassets/starter
  --tap "640,360@6"          # the title screen is up by then
  --tap "1120,620@12"        # the pack for sale is open: its close button
  --tap "75,560@14"          # the lobby: its VIP button
)
ROAD_SUMMARY="the new-player pack for sale after login, then the VIP panel"
# What the road's check looks for in the host's and the servers' logs (N*TEXT: at least N times).
ROAD_EVENTS=(
  "UICtr: the hall login is accepted; the lobby is open"
  "-> 44109 pack 958 for sale"
)
