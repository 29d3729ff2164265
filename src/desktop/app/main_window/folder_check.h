#pragma once

class LumConfigurationContext;

/// Has the user replace each resource folder that is missing. False, after a message, when they decline.
bool checkResourceFolders(LumConfigurationContext& configuration);
