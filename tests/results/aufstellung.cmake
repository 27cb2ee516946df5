target_sources(test_results PRIVATE)
