MAIN.FRM
GLOBAL.BAS
C:\WINDOWS\SYSTEM\THREED.VBX
ProjWinSize=152,402,248,215
ProjWinShow=2
IconForm="frmMain"
Title="Stock Book"
ExeName="LEGACY.EXE"
