# The match road: launch, quick login, then the lobby's match button opens the match-type choice,
# whose ranked entry opens the match hall on the ranked list (46004). The open ranked match's join
# button loads the table's resources and joins (46007, then the backpack list 44100): the table opens
# in match mode with the match clock, plays the ready and start show (47007 phase 1), keeps its clock
# (47002) and ranking (46010), and at the end (47007 phase 2) closes the seats' gold statistics and
# opens the ranked result: score 4200, best score reached, rank 2/8 risen. Its play-again button
# leaves the table (44003) and joins anew, which re-seats the player. Times are seconds of the run.
ROAD_FRAMES=2200        # 55 s of game time at 40 frames a second, played in real time
ROAD_SERVER_SECONDS=75  # the servers stop by themselves even if the script is killed
ROAD_SERVER_ARGS=()
ROAD_HOST_ARGS=(
  --resources devassets/match
  --tap "640,360@6"          # the title screen is up by then
  --tap "75,340@10.5"        # the lobby's match button: the match-type choice
  --tap "640,108@12"         # its ranked entry: the match hall on the ranked list
  --tap "1061,481@14"        # the open ranked match's join button
  --tap "838,65@38"          # the ranked result's play-again button
)
ROAD_SUMMARY="a ranked match: the match hall, the join, the table's clock, the result"
# What the road's check looks for in the host's and the servers' logs (N*TEXT: at least N times).
ROAD_EVENTS=(
  "UICtr: the hall login is accepted; the lobby is open"
  "hall: 46004 match list"
  "hall: 46007 join match"
  "hall: push match start"
  "hall: push match end"
  "hall: 44003 leave table"
  "2*hall: 46007 join match"
)
