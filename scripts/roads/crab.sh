# The crab road: the fishing road's way to the table, then the table's crab button opens the crab
# bounty panel (its ticker asks the hall for the latest catches, 44117), its go-catch button hides
# the table and opens the crab game over the room; the rules' walkthrough of a first visit is
# touched through, then the shot button throws the chain again and again while the pull-back
# button is pressed: a hooked crab is pulled, reported (44102) and, pulled far enough, caught by the
# development hall into the strip at the top. devassets/crab adds the server switch that shows the
# table's crab button. Times are seconds of the run.
ROAD_FRAMES=1880        # 47 s of game time at 40 frames a second, played in real time
ROAD_SERVER_SECONDS=70  # the servers stop by themselves even if the script is killed
ROAD_SERVER_ARGS=()
ROAD_HOST_ARGS=(
  --resources devassets/crab
  --tap "640,360@6"          # the title screen is up by then
  --tap "640,350@10"         # the lobby is open and its carousel at rest: the centred room card
  --tap "52,430@17"          # the table is up: its crab button opens the bounty panel
  --tap "1115,120@19"        # the bounty panel's go-catch button: the crab game
  --tap "640,360@21" --tap "640,360@21.5" --tap "640,360@22" --tap "640,360@22.5"  # the rules
)
# From 24 s: the shot button every 0.4 s, the pull-back button between its taps.
for i in $(seq 0 54); do
  t=$((240 + 4 * i))
  ROAD_HOST_ARGS+=(--tap "165,180@$((t / 10)).$((t % 10))")
  ROAD_HOST_ARGS+=(--tap "1180,70@$(((t + 1) / 10)).$(((t + 1) % 10))")
  ROAD_HOST_ARGS+=(--tap "1180,70@$(((t + 2) / 10)).$(((t + 2) % 10))")
  ROAD_HOST_ARGS+=(--tap "1180,70@$(((t + 3) / 10)).$(((t + 3) % 10))")
done
ROAD_SUMMARY="the bounty panel and the crab game: chains thrown until a crab is caught"
# What the road's check looks for in the host's and the servers' logs (N*TEXT: at least N times).
ROAD_EVENTS=(
  "UICtr: the hall login is accepted; the lobby is open"
  "hall: 44046 table snapshot"
  "hall: push fish wave"
  "hall: 44117 crab catches"
  "hall: 44102 crab report"
  ": caught, "
)
