<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>LumMainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Render</source>
        <translation>算圖(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>新增(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開啟(&amp;O)...</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>最近開啟</translation>
    </message>
    <message>
        <source>Revision Manager...</source>
        <translation>版本管理員...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>匯入(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>另存新檔...</translation>
    </message>
    <message>
        <source>&amp;Export to OBJ...</source>
        <translation>匯出為 OBJ(&amp;E)...</translation>
    </message>
    <message>
        <source>Open Package...</source>
        <translation>開啟場景包...</translation>
    </message>
    <message>
        <source>Save Package...</source>
        <translation>儲存場景包...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Add Ground Plane</source>
        <translation>加入地面</translation>
    </message>
    <message>
        <source>Clear Geometry</source>
        <translation>清除幾何體</translation>
    </message>
    <message>
        <source>Set Model Units</source>
        <translation>設定模型單位</translation>
    </message>
    <message>
        <source>Save Screenshot</source>
        <translation>儲存擷圖</translation>
    </message>
    <message>
        <source>Pause Realtime Render</source>
        <translation>暫停即時算圖</translation>
    </message>
    <message>
        <source>Performance Mode</source>
        <translation>效能模式</translation>
    </message>
    <message>
        <source>Model Sets</source>
        <translation>模型集</translation>
    </message>
    <message>
        <source>Next Model Set</source>
        <translation>下一個模型集</translation>
    </message>
    <message>
        <source>Show All Model Sets</source>
        <translation>顯示所有模型集</translation>
    </message>
    <message>
        <source>Log...</source>
        <translation>記錄...</translation>
    </message>
    <message>
        <source>Show Coordinate Legend</source>
        <translation>顯示座標圖例</translation>
    </message>
    <message>
        <source>Heads-Up Display</source>
        <translation>抬頭顯示</translation>
    </message>
    <message>
        <source>Selection Outlines</source>
        <translation>選取輪廓</translation>
    </message>
    <message>
        <source>Show Light Sources</source>
        <translation>顯示光源</translation>
    </message>
    <message>
        <source>Show Fullscreen</source>
        <translation>全螢幕顯示</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>簡報模式</translation>
    </message>
    <message>
        <source>Show Toolbar</source>
        <translation>顯示工具列</translation>
    </message>
    <message>
        <source>Hot Keys Overview...</source>
        <translation>快速鍵一覽...</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>檢查更新...</translation>
    </message>
    <message>
        <source>Disclaimers</source>
        <translation>免責聲明</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>擷圖</translation>
    </message>
</context>
<context>
    <name>LumMainToolBar</name>
    <message>
        <source>Show text</source>
        <translation>顯示文字</translation>
    </message>
    <message>
        <source>Hide text</source>
        <translation>隱藏文字</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
</context>
<context>
    <name>LumPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>儲存變更</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>LumGeneralPage</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
</context>
<context>
    <name>LumPluginPage</name>
    <message>
        <source>Plugins</source>
        <translation>外掛程式</translation>
    </message>
</context>
</TS>
