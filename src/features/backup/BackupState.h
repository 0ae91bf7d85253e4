#pragma once

// What the backup page shows of its two flows; each flag disables its own card's button.
struct BackupState {
    bool isBackingUp = false;
    bool isRestoring = false;

    // Copies that change one flag and keep the other.
    BackupState withBackingUp(bool value) const { return {value, isRestoring}; }
    BackupState withRestoring(bool value) const { return {isBackingUp, value}; }

    bool operator==(const BackupState&) const = default;
};
