list(APPEND LAYER_QML_FILES
  features/about/AboutScreen.qml
  features/about/ContactButton.qml
  features/about/FeatureChip.qml)
