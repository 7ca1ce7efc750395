' GLOBAL.BAS
' Declarations shared by the stock book, and the routines that read
' and write STOCK.DAT (one item per line, written with Write #).
'
Rem Constants copied from CONSTANT.TXT, only the ones we use.
Global Const TRUE = -1, FALSE = 0
Global Const MB_OK = 0, MB_YESNOCANCEL = 3, MB_YESNO = 4
Global Const MB_ICONSTOP = 16, MB_ICONQUESTION = 32, MB_ICONEXCLAMATION = 48
Global Const IDCANCEL = 2, IDYES = 6, IDNO = 7
Global Const DEFAULT = 0, HOURGLASS = 11

Global Const MAX_STOCK = 200
Global Const DATA_FILE = "STOCK.DAT"

Type StockRec
    Code As String * 8
    Descr As String * 30
	Qty As Integer
  Reorder As Integer
        Price As Currency
End Type

Global Stock(1 To MAX_STOCK) As StockRec
Global StockCount As Integer, DataPath As String
Global Dirty, Loaded As Integer

Function FindStock (Code As String) As Integer
    Dim i As Integer, wanted As String
    wanted = UCase$(Trim$(Code))
    FindStock = 0
    For i = 1 To StockCount
        If RTrim$(Stock(i).Code) = wanted Then
            FindStock = i
            Exit Function
        End If
    Next i
End Function

Sub LoadStock ()
    Dim f As Integer, c As String, d As String
    Dim q As Integer, r As Integer, p As Currency
    On Error GoTo LoadErr
    StockCount = 0
    If Dir$(DataPath) = "" Then Exit Sub
    f = FreeFile
    Open DataPath For Input As #f
    Do Until EOF(f) Or StockCount = MAX_STOCK
        Input #f, c, d, q, r, p
        StockCount = StockCount + 1
        Stock(StockCount).Code = UCase$(c): Stock(StockCount).Descr = d
      Stock(StockCount).Qty = q: Stock(StockCount).Reorder = r: Stock(StockCount).Price = p
    Loop
    Close #f
    Dirty = FALSE: Loaded = TRUE
    Exit Sub

LoadErr:
    MsgBox "Can't read " + DataPath + ": " + Error$, MB_ICONSTOP, "Stock Book"
    Close #f
    Exit Sub
End Sub

Sub SaveStock ()
Dim f As Integer, i As Integer
On Error GoTo SaveErr
    f = FreeFile
    Open DataPath For Output As #f
    For i = 1 To StockCount
        Write #f, RTrim$(Stock(i).Code), RTrim$(Stock(i).Descr), Stock(i).Qty, Stock(i).Reorder, Stock(i).Price
    Next
    Close #f
    Dirty = FALSE
    Exit Sub
SaveErr:
    MsgBox "Can't write " + DataPath + ": " + Error$, MB_ICONSTOP, "Stock Book"
    Resume SaveDone
SaveDone:
    Close #f
End Sub

' Bubble sort by code; the book never holds more than MAX_STOCK items.
Sub SortStock ()
    Dim i As Integer, swapped As Integer
    Dim tmp As StockRec
    Do
        swapped = FALSE
        For i = 1 To StockCount - 1
            If Stock(i).Code > Stock(i + 1).Code Then
                tmp = Stock(i): Stock(i) = Stock(i + 1): Stock(i + 1) = tmp
                swapped = TRUE
            End If
        Next i
    Loop Until Not swapped
End Sub

Function ReorderList () As String
    Dim i As Integer, s As String
    i = 1
    While i <= StockCount
        If Stock(i).Qty <= Stock(i).Reorder Then s = s + RTrim$(Stock(i).Code) + " "
        i = i + 1
    Wend
    ReorderList = s
End Function
