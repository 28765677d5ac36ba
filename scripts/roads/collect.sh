# The collection road: as the starter-pack road, but the hall answers the pack query with the
# pack's collection and five days left (`fishhall_devservers --starter-pack 5`): the pack opens on
# its daily part, the days in the digit sheet, the four slots (the cannon, the treasure box, the
# avatar, the auto-fire icon) with their notices and the collect button. Its tap collects today's
# part (44109, action 1): the panel closes and the lobby shows the part collected. Times are
# seconds of the run.
ROAD_FRAMES=640         # 16 s of game time at 40 frames a second, played in real time
ROAD_SERVER_SECONDS=35  # the servers stop by themselves even if the script is killed
ROAD_SERVER_ARGS=(--starter-pack 5)
ROAD_HOST_ARGS=(
  --resources devassets/starter
  --tap "640,360@6"          # the title screen is up by then
  --tap "640,100@12"         # the collection is open: its collect button
)
ROAD_SUMMARY="the new-player pack bought with five days left: its daily part collected"
# What the road's check looks for in the host's and the servers' logs (N*TEXT: at least N times).
ROAD_EVENTS=(
  "UICtr: the hall login is accepted; the lobby is open"
  "-> 44109 pack 958, 5 days to collect"
  "-> 44109 pack 958 collected, 4 days left"
)
