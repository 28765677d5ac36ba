# The exchange road: launch, quick login; the lobby's exchange button opens the exchange shop
# (the ticket count from the backpack list, 44100), whose first prize, a phone top-up, opens its
# order form; a mobile number is typed into it and the exchange button sends the order (44082);
# the hall's answer sets the tickets left, closes the form and opens the order records (44060)
# with the order just made. devassets/exchange holds the server switches with "isOpenDuiHuan" on,
# under which the lobby shows its exchange button. Times are seconds of the run.
ROAD_FRAMES=800         # 20 s of game time at 40 frames a second, played in real time
ROAD_SERVER_SECONDS=40  # the servers stop by themselves even if the script is killed
ROAD_SERVER_ARGS=()
ROAD_HOST_ARGS=(
  --resources devassets/exchange
  --tap "640,360@6"          # the title screen is up by then
  --tap "200,55@11"          # the lobby's exchange button: the exchange shop
  --tap "340,345@13"         # the first prize: its order form
  --tap "640,320@14.5"       # the mobile number's box takes the keyboard
  --type "13812345678@15"
  --tap "640,130@16"         # "兑换": the order, then the records
)
ROAD_SUMMARY="the exchange shop: a phone top-up ordered, its record listed"
# What the road's check looks for in the host's and the servers' logs (N*TEXT: at least N times).
ROAD_EVENTS=(
  "UICtr: the hall login is accepted; the lobby is open"
  "fishhall: 11 keys typed"
  "hall: 44082 exchange order"
  "hall: 44060 exchange records"
)
