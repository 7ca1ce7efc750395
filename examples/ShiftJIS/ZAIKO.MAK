ZAIKO.BAS
Title="ç›å…"
