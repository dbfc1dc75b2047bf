# Unity builds: a target's source files are compiled in batches, each batch one compiler run,
# so the headers they share (the standard library, SDL2, GoogleTest, the game's own) are read
# once per batch instead of once per file. Batches never cross a source folder: what a batch
# may hold depends only on the files of its own folder.
#
# Files of one batch share one anonymous namespace and one set of file statics, so two files
# that define the same helper name (a WHITE colour, a Lines() splitter) cannot share a batch:
# the same name twice is a "redefinition" or "ambiguous" error of the unity build only, and two
# overloads of one name are worse, as a call may then quietly take the other file's overload.
# The files below keep such names and are compiled alone. A file added to a folder, or a helper
# added to a file, that meets a name of the same folder goes here (or the helper gets a name of
# its own).
set(KORVANE_UNITY_ALONE
    src/platform/journal.cpp src/platform/print.cpp
    src/league/PlayerRatingGeneration.cpp
    src/engine/GameFinish.cpp src/engine/GameSetUp.cpp src/engine/InjuryReplacements.cpp
    src/engine/MinorLeagueRules.cpp src/engine/PitchModel.cpp src/engine/PitchingChanges.cpp
    src/engine/RecentForm.cpp src/engine/Substitutions.cpp
    src/stats/PlayerFeats.cpp src/stats/SeasonPitchingRecords.cpp
    src/ui/CoachJobPopup.cpp src/ui/CoachListPanel.cpp src/ui/MessagePanel.cpp src/ui/TextBox.cpp
    src/ui/TextFileViewer.cpp src/ui/drawing.cpp
    src/playbyplay/BaseHits.cpp src/playbyplay/Bunts.cpp src/playbyplay/Errors.cpp
    src/playbyplay/GameLog.cpp src/playbyplay/GroundBallStages.cpp src/playbyplay/HitFollowUps.cpp
    src/playbyplay/HomeRuns.cpp src/playbyplay/InfieldOuts.cpp src/playbyplay/PitchNarration.cpp
    src/playbyplay/RunnerPlays.cpp src/playbyplay/Steals.cpp src/playbyplay/Summaries.cpp
    src/playbyplay/Walks.cpp
    src/gamescreen/GameScreenDrawing.cpp src/gamescreen/LineupChangeScreen.cpp
    src/gamescreen/PregameScreen.cpp
    src/teamops/ComputerSignings.cpp src/teamops/LevelAssignment.cpp
    src/teamops/PlayerGeneration.cpp src/teamops/RosterLevels.cpp src/teamops/SpringTraining.cpp
    src/teamops/SpringTrainingPlans.cpp src/teamops/TalentBands.cpp src/teamops/contracts.cpp
    src/teamops/scouting.cpp
    src/season/CalendarScreen.cpp src/season/Playoffs.cpp src/season/SimulatingScreen.cpp
    src/transactions/CoachHiringScreen.cpp src/transactions/DraftScreen.cpp
    src/transactions/FreeAgency.cpp src/transactions/FreeAgencyScreen.cpp
    src/transactions/PlayerSearchDialog.cpp src/transactions/PoolScreenPanel.cpp
    src/transactions/TradeEvaluation.cpp src/transactions/TradeExecution.cpp
    src/transactions/TradeOfferScreen.cpp src/transactions/TradeProposal.cpp
    src/transactions/TradeSchedule.cpp src/transactions/TradeTests.cpp
    src/transactions/TransactionScreens.cpp
    src/teamscreens/LineupScreen.cpp src/teamscreens/OverviewPanels.cpp
    src/teamscreens/PitchingStaffScreen.cpp src/teamscreens/PositionPopup.cpp
    src/teamscreens/RosterMovesScreen.cpp src/teamscreens/StaffScreenFrame.cpp
    src/teamscreens/TeamCoachesScreen.cpp src/teamscreens/TeamOverviewScreen.cpp
    src/teamscreens/TeamScheduleScreen.cpp src/teamscreens/TeamSetupScreen.cpp
    src/teamscreens/TradePlayerChooser.cpp src/teamscreens/TradeScreen.cpp
    src/playercard/ContractOfferDialog.cpp src/playercard/GeneralTab.cpp
    src/playercard/HitterScouting.cpp src/playercard/PitcherScouting.cpp
    src/playercard/PitchingStatsTab.cpp src/playercard/PlayerEditor.cpp
    src/playercard/PlayerViewer.cpp src/playercard/RatingsTabs.cpp
    src/screens/StandingsDisplay.cpp
    src/setup/CreateLeagueScreen.cpp src/setup/EraEditor.cpp src/setup/LeagueSetupOptions.cpp
    src/setup/LeagueSetupScreen.cpp src/setup/LeagueStructureEditor.cpp
    src/setup/ScheduleEditor.cpp src/setup/ScheduleGeneratorDialog.cpp
    src/setup/TeamImportDialog.cpp
    src/news/MilestoneStories.cpp src/news/ThreeHomerStory.cpp
    src/leaders/BattingBoards.cpp src/leaders/FieldingBoards.cpp src/leaders/PitchingBoards.cpp
    src/reports/CoachReports.cpp src/reports/HtmlExportOptionsScreen.cpp
    src/reports/LeadersPage.cpp src/reports/LeagueTotalsReports.cpp src/reports/StandingsReport.cpp
    src/reports/WebSite.cpp
    tests/engine/game_finish_matrix_test.cpp tests/engine/game_finish_test.cpp
    tests/engine/game_setup_test.cpp tests/engine/game_undo_test.cpp
    tests/engine/out_of_town_test.cpp tests/engine/recent_form_test.cpp
    tests/gamescreen/pregame_test.cpp tests/gamescreen/whole_game_test.cpp
    tests/history/league_history_screen_test.cpp tests/history/record_book_screen_test.cpp
    tests/leaders/leader_boards_test.cpp tests/leaders/pitching_boards_test.cpp
    tests/league/player_sort_test.cpp
    tests/news/hitter_stories_test.cpp tests/news/honour_stories_test.cpp
    tests/news/milestone_stories_test.cpp
    tests/playbyplay/plays_test.cpp tests/playbyplay/running_plays_test.cpp
    tests/reports/front_page_test.cpp tests/reports/league_standings_reports_test.cpp
    tests/reports/money_reports_test.cpp tests/reports/player_web_page_test.cpp
    tests/reports/rating_reports_test.cpp tests/reports/record_book_report_test.cpp
    tests/reports/schedule_pages_test.cpp tests/reports/team_report_test.cpp
    tests/reports/team_stats_reports_test.cpp tests/reports/team_web_page_test.cpp
    tests/screens/test_player_list_controls.cpp tests/screens/test_player_list_drawing.cpp
    tests/screens/termination_loops_test.cpp tests/screens/test_player_list_scrolling.cpp
    tests/season/calendar_screen_test.cpp tests/season/day_change_test.cpp
    tests/season/playoffs_test.cpp tests/season/season_standings_test.cpp
    tests/season/step_rollback_test.cpp tests/season/test_standings.cpp
    tests/setup/custom_league_test.cpp tests/setup/historic_league_test.cpp
    tests/setup/stats_database_test.cpp
    tests/stats/box_score_test.cpp tests/stats/pitcher_crediting_test.cpp
    tests/stats/runner_fielder_crediting_test.cpp tests/stats/season_pitching_records_test.cpp
    tests/stats/streaks_test.cpp
    tests/teamops/team_finances_test.cpp
    tests/teamscreens/front_office_screen_test.cpp tests/teamscreens/lineup_screen_test.cpp
    tests/teamscreens/pitching_staff_screen_test.cpp tests/teamscreens/roster_moves_test.cpp
    tests/teamscreens/team_coaches_screen_test.cpp tests/teamscreens/team_overview_test.cpp
    tests/teamscreens/team_schedule_screen_test.cpp tests/teamscreens/team_setup_screen_test.cpp
    tests/teamscreens/trade_screen_test.cpp
    tests/transactions/coach_hiring_test.cpp tests/transactions/draft_screen_test.cpp
    tests/transactions/draft_test.cpp tests/transactions/free_agent_screens_test.cpp
    tests/transactions/player_search_test.cpp tests/transactions/trade_execution_test.cpp
    tests/transactions/trade_offer_screen_test.cpp tests/transactions/trade_passes_test.cpp
    tests/transactions/trade_tests_test.cpp
    tests/ui/test_choice_popups.cpp tests/ui/test_coach_list_panel.cpp tests/ui/test_drawing.cpp
    tests/ui/test_screen_turn.cpp tests/ui/test_text_viewer.cpp
    tests/ui/test_text_viewer_window.cpp
    tools/TextSources.cpp
)

# Files per batch: large enough that the shared headers are a small part of a batch's work,
# small enough that two cores stay busy and one changed file does not rebuild too much.
set(KORVANE_UNITY_BATCH 8)

# A file of a batch sees everything the files before it included, so a missing #include goes
# unnoticed there and breaks the file-by-file builds (the program users run, a by-hand build,
# every tool that reads one file at a time). With KORVANE_ALONE_CHECK on, the target
# `compile_alone` compiles every batched file on its own, and every header of the folders the
# batches draw from in a file of its own that only includes it: syntax only (the batches compile
# the code in full), with the flags of the target and -Werror. A file that does not compile
# alone, or warns alone, fails it, named by cmake/compile-alone. Each file is checked once,
# with the flags of the first target that batches it. The files of KORVANE_UNITY_ALONE and
# those of targets without batches are compiled alone by the build itself.
option(KORVANE_ALONE_CHECK "With KORVANE_UNITY, add the target compile_alone: every batched file and header compiled on its own" OFF)

# Sets <result> to TRUE and claims <path> for the calling target when no target checks it yet.
function(korvane_alone_claim path result)
    get_property(claimed GLOBAL PROPERTY KORVANE_ALONE_SOURCES)
    if(path IN_LIST claimed)
        set(${result} FALSE PARENT_SCOPE)
    else()
        set_property(GLOBAL APPEND PROPERTY KORVANE_ALONE_SOURCES ${path})
        set(${result} TRUE PARENT_SCOPE)
    endif()
endfunction()

# Groups the sources of <target> into batches of at most KORVANE_UNITY_BATCH files of one
# folder each; the files of KORVANE_UNITY_ALONE stay out of every batch. Does nothing unless
# KORVANE_UNITY is on. Call it in the folder that defines the target: the batch of a source is
# a property of the source in that folder.
function(korvane_unity_build target)
    if(NOT KORVANE_UNITY)
        return()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # GCC warns of a class of an anonymous namespace used as a base outside the main file,
        # which every file of a batch is (a test fixture and its tests).
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
    set(alone)
    set(folders)
    get_target_property(sources ${target} SOURCES)
    foreach(source ${sources})
        get_filename_component(path ${source} ABSOLUTE)
        get_filename_component(source_folder ${path} DIRECTORY)
        list(APPEND folders ${source_folder})
        file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${path})
        if(relative IN_LIST KORVANE_UNITY_ALONE)
            continue()
        endif()
        get_filename_component(folder ${relative} DIRECTORY)
        string(MAKE_C_IDENTIFIER "${folder}" folder_id)
        if(NOT DEFINED count_${folder_id})
            set(count_${folder_id} 0)
        endif()
        math(EXPR batch "${count_${folder_id}} / ${KORVANE_UNITY_BATCH}")
        math(EXPR count_${folder_id} "${count_${folder_id}} + 1")
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP "${target}_${folder_id}_${batch}")
        korvane_alone_claim(${path} unclaimed)
        if(unclaimed)
            list(APPEND alone ${path})
        endif()
    endforeach()
    if(NOT KORVANE_ALONE_CHECK)
        return()
    endif()
    list(REMOVE_DUPLICATES folders)
    foreach(folder ${folders})
        file(GLOB headers CONFIGURE_DEPENDS ${folder}/*.h)
        foreach(header ${headers})
            korvane_alone_claim(${header} unclaimed)
            if(unclaimed)
                # The header's own file, written again only when its text changes.
                file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${header})
                set(wrapper ${CMAKE_BINARY_DIR}/alone-headers/${relative}.cpp)
                file(CONFIGURE OUTPUT ${wrapper} CONTENT "#include \"${header}\"\n")
                list(APPEND alone ${wrapper})
            endif()
        endforeach()
    endforeach()
    if(alone)
        # Made here, where the target's imported libraries are known; its flags are copied
        # when the whole project has been read (korvane_alone_flags), so that the definitions
        # a parent folder adds to the target later are copied too.
        add_library(${target}_alone OBJECT EXCLUDE_FROM_ALL ${alone})
        set_target_properties(${target}_alone PROPERTIES
            CXX_COMPILER_LAUNCHER ${CMAKE_SOURCE_DIR}/cmake/compile-alone)
        set_property(GLOBAL APPEND PROPERTY KORVANE_ALONE_TARGETS ${target})
    endif()
endfunction()

# Gives each <target>_alone the compile flags of its target, with -Werror, and gathers them all
# under compile_alone. Runs once the top folder has been read.
function(korvane_alone_flags)
    add_custom_target(compile_alone)
    get_property(targets GLOBAL PROPERTY KORVANE_ALONE_TARGETS)
    foreach(target ${targets})
        foreach(property LINK_LIBRARIES INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS
                         COMPILE_FEATURES)
            get_target_property(value ${target} ${property})
            if(value)
                # The batches' own allowance (an anonymous class used outside the main file)
                # does not hold for a file compiled alone.
                list(REMOVE_ITEM value -Wno-subobject-linkage)
                set_property(TARGET ${target}_alone PROPERTY ${property} ${value})
            endif()
        endforeach()
        target_compile_options(${target}_alone PRIVATE -Werror)
        add_dependencies(compile_alone ${target}_alone)
    endforeach()
endfunction()
if(KORVANE_UNITY AND KORVANE_ALONE_CHECK)
    cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL korvane_alone_flags)
endif()
