# The friends road: launch, quick login, then the lobby's friends button: the friends window asks
# for the friends (44075) and shows the development hall's three; on the first friend's row the
# give button sends the day's free gift (44026) and the collect button takes the 5000 gold that
# friend sent (44025, the box names the friend and the gold). The window closes, and the lobby's
# mail button opens the mailbox (44120): the system mail is read (44048, its "new" mark goes and
# the lobby's badge drops) and its three pearls and two roses are claimed (44121: the
# items-received panel, the charm rises by 20). The player is VIP 1 here (--vip 1), so the gift goes without the VIP box.
# Times are seconds of the run.
ROAD_FRAMES=1160        # 29 s of game time at 40 frames a second, played in real time
ROAD_SERVER_SECONDS=50  # the servers stop by themselves even if the script is killed
ROAD_SERVER_ARGS=(--vip 1)
ROAD_HOST_ARGS=(
  --tap "640,360@6"          # the title screen is up by then
  --tap "315,55@10"          # the lobby is open: its friends button, after the exchange button
  --tap "962,457@13"         # the first friend's give button: the free gift of the day
  --tap "872,457@15"         # its collect button: the 5000 gold
  --tap "640,235@16.5"       # the OK of the box that names the friend and the gold
  --tap "400,457@17.5"       # the first friend's row: the player card (44014 completes it)
  --tap "640,600@20"         # a touch outside the card closes it
  --tap "1120,605@21"        # the friends window's close button
  --tap "1205,545@22.5"      # the lobby's mail button: the mailbox (44120)
  --tap "1015,520@24"        # the system mail's details: the view, the mail read (44048)
  --tap "1009,148@26"        # the view's claim: three pearls, two roses, 20 charm (44121)
)
ROAD_SUMMARY="the friends window: a gift, gold collected, a player card; mail claimed"
# What the road's check looks for in the host's and the servers' logs (N*TEXT: at least N times).
ROAD_EVENTS=(
  "UICtr: the hall login is accepted; the lobby is open"
  "hall: 44075 friend list"
  "hall: 44026 friend gold give"
  "hall: 44025 friend gold collect"
  "hall: 44014 player card"
  "hall: 44120 private messages"
  "hall: 44048 mail read"
  "hall: 44121 mail claim"
)
