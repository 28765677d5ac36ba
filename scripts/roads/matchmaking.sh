# The matchmaking road: the match road's way to the match-type choice, then its versus entry opens
# the match hall on the quick-match list; the quick match's join button enters matchmaking (46008):
# the room shows the player and the rival waiting, a second rival comes (47004), the match forms
# (47006) and, while the table's resources load, four sit-downs, a cannon change and a leave for the
# table (45003, 45013, 45004) are kept; the table then opens in match mode with the players seated
# and those messages replayed in order. The quick match starts 4 s after the entry and ends at 16 s
# (47007 phase 2): the match detail opens over the table with the two players' scores, and its back
# button counts down 10 s. Times are seconds of the run.
# shellcheck source=match.sh
source "scripts/roads/match.sh"
ROAD_FRAMES=1500        # 37.5 s of game time at 40 frames a second, played in real time
ROAD_HOST_ARGS=(
  --resources devassets/match
  --tap "640,360@6"          # the title screen is up by then
  --tap "75,340@10.5"        # the lobby's match button: the match-type choice
  --tap "316,144@12"         # its versus entry: the match hall on the quick-match list
  --tap "1061,481@14"        # the quick match's join button: matchmaking
)
ROAD_SUMMARY="a quick match: the matchmaking room, the formed match, the match detail"
# What the road's check looks for in the host's and the servers' logs (N*TEXT: at least N times).
ROAD_EVENTS=(
  "UICtr: the hall login is accepted; the lobby is open"
  "hall: 46004 match list"
  "hall: 46008 enter matching"
  "hall: push second rival"
  "hall: push match formed"
  "hall: push cannon change"
  "hall: push leave"
  "hall: push quick match start"
  "hall: push quick match end"
)
