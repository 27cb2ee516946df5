# brax_test(test_app ...) and, with BRAX_GUI, the GUI tests
