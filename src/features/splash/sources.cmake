list(APPEND LAYER_QML_FILES features/splash/SplashScreen.qml)
