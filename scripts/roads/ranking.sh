# The ranking road: quick login, then the lobby's ranking button: the rankings open on today's
# first list (44087, the development hall's twelve players, ten rows at once and the rest a moment
# later), the own row pinned under it with the votes left. The player is VIP 1 (--vip 1): two votes
# (44088) raise "+1" over the first two rows; a tap on the third row opens its player card (44014).
# Then the third tab's list, yesterday's first list, whose own row claims the prize (44089: the
# coins fly to the lobby's gold), and the close button. devassets/ranking adds the switches that
# show three of the tabs and their texts. Times are seconds of the run.
ROAD_FRAMES=1120        # 28 s of game time at 40 frames a second, played in real time
ROAD_SERVER_SECONDS=50  # the servers stop by themselves even if the script is killed
ROAD_SERVER_ARGS=(--vip 1)
ROAD_HOST_ARGS=(
  --resources devassets/ranking
  --tap "640,360@6"          # the title screen is up by then
  --tap "545,55@10"          # the lobby is open: its ranking button
  --tap "1067,515@13"        # the first row's vote button
  --tap "1067,439@14.5"      # the second row's vote button
  --tap "437,368@16.5"       # the third row: its player card
  --tap "640,690@18.5"       # a touch outside the card closes it
  --tap "640,594@19.5"       # the third tab
  --tap "1112,92@21"         # the yesterday button: yesterday's list of that tab
  --tap "208,594@22.5"       # the first tab: yesterday's first list, the prize ready
  --tap "1067,197@24"        # the own row's claim button
  --tap "1205,652@26"        # the close button
)
ROAD_SUMMARY="the rankings: today's list, two votes, a player card, a prize claimed"
# What the road's check looks for in the host's and the servers' logs (N*TEXT: at least N times).
ROAD_EVENTS=(
  "UICtr: the hall login is accepted; the lobby is open"
  "hall: 44087 ranking list"
  "2*hall: 44088 ranking vote"
  "hall: 44014 player card"
  "hall: 44089 ranking prize"
)
