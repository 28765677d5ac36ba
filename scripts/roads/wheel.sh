# The prize-wheel road: launch, quick login, then the lobby's free-gold button folds out its row
# and the prize wheel opens from it; the hall's state (44105) puts eight gold prizes on the wheel
# and offers a free spin. The start button asks for a spin (44106): the hall names slot 3, the
# wheel turns for about six seconds with blinking bulbs and a wobbling pointer, stops with slot 2
# under the pointer, highlights it and after two seconds hands the prize to the lobby's show. The
# servers' log shows the state and the spin. Times are seconds of the run.
ROAD_FRAMES=1000        # 25 s of game time at 40 frames a second, played in real time
ROAD_SERVER_SECONDS=45  # the servers stop by themselves even if the script is killed
ROAD_SERVER_ARGS=()
ROAD_HOST_ARGS=(
  --tap "640,360@6"          # the title screen is up by then
  --tap "1205,440@10"        # the lobby is open: the free-gold button folds out its row
  --tap "965,440@11"         # the prize wheel on that row
  --tap "640,342@13"         # the wheel's start button: the spin
)
ROAD_SUMMARY="the free-gold row's prize wheel: a free spin stopping on the hall's slot"
# What the road's check looks for in the host's and the servers' logs (N*TEXT: at least N times).
ROAD_EVENTS=(
  "UICtr: the hall login is accepted; the lobby is open"
  "hall: 44105 prize wheel state"
  "hall: 44106 prize wheel spin"
)
