// Under node, the module's environment gets the ZIBOU_* variables of the process (ZIBOU_FONTS), the
// shard GoogleTest is to run and the folder for scratch files.
Module.preRun = (Module.preRun || []).concat([function () {
  for (const key of Object.keys(process.env))
    if (key.startsWith("ZIBOU_") || key.startsWith("GTEST_") || key === "TMPDIR") ENV[key] = process.env[key];
}]);
