# The shop road: launch, quick login, the centred room card of the lobby, then at the table a tap
# on the freeze-bomb button while the player owns none: the button buys one with diamonds (44074) and
# the answer puts it into play at once (44073). Then the table's shop button opens the gold page,
# whose 350 000-gold tile buys through the phone's store: the pre-order (44083), the store call
# to the host's Java layer, whose store answers 1.5 s later with a purchase (--store cancel or
# --store error after the road's arguments play the other answers); the purchase is kept on disk
# before its receipt (44084) goes to the hall, whose check credits the gold. After the success box
# the items page, the first item tile (it flies into the chooser) and the confirm button buy one
# more freeze bomb with diamonds, shown in the items-received panel. The servers' log shows each
# purchase, the order checked, the gold and diamonds left and the item used. Times are seconds of
# the run.
ROAD_FRAMES=1120        # 28 s of game time at 40 frames a second, played in real time
ROAD_SERVER_SECONDS=50  # the servers stop by themselves even if the script is killed
ROAD_SERVER_ARGS=()
ROAD_HOST_ARGS=(
  --tap "640,360@6"          # the title screen is up by then
  --tap "640,350@10"         # the lobby is open and its carousel at rest: the centred room card
  --tap "50,300@16"          # the table is up: the freeze-bomb button, bought and used
  --tap "1235,450@18"        # the table's shop button (my cannon sits at the left): the gold page
  --tap "485,364@19.5"       # the 350 000-gold tile: pre-order, the store, the receipt
  --tap "640,220@23"         # the success box's "确定"
  --tap "643,557@24"         # the shop's items tab
  --tap "340,365@25"         # the first item tile flies into the chooser
  --tap "985,135@26"         # "确认购买"
)
ROAD_SUMMARY="a freeze bomb for diamonds, gold through the phone's store, an item bought"
# What the road's check looks for in the host's and the servers' logs (N*TEXT: at least N times).
ROAD_EVENTS=(
  "UICtr: the hall login is accepted; the lobby is open"
  "hall: 44046 table snapshot"
  "hall: push fish wave"
  "hall: 44074 buy with diamonds"
  "hall: 44073 item use"
  "hall: 44083 pre-order"
  "fishhall: java: store: order 5001 bought"
  "hall: 44084 receipt check"
  "2*hall: 44074 buy with diamonds"
)
