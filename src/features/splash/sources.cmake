list(APPEND CORE_QML_FILES features/splash/SplashScreen.qml)
