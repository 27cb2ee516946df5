target_sources(test_teams PRIVATE)
