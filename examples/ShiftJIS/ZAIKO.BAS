' 在庫管理モジュール：表示と集計
' 作成者：山田太郎（ソフト開発部）
Option Explicit

Dim 商品名 As String
Dim lCount As Long
Dim sTitle As String

Sub ShowTotal()
Dim n As Integer
For n = 1 To 10
lCount = lCount + n ' 合計を数える
Next
If lCount > 0 Then MsgBox "在庫数：" & lCount: sTitle = "表示"
MsgBox "ソフトの表示" & _
"終了"
' 出荷先はカナダ
End Sub

Function 単価(ByVal 数量 As Integer) As Currency
Select Case 数量
Case Is > 100
単価 = 80 ' 大口「割引」
Case Else
単価 = 100
End Select
End Function
