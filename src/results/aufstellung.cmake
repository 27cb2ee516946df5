target_sources(brax_core PRIVATE)
