<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>LumMainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Render</source>
        <translation>レンダリング(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>新規(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>最近使ったファイル</translation>
    </message>
    <message>
        <source>Revision Manager...</source>
        <translation>リビジョン マネージャー...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>インポート(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>&amp;Export to OBJ...</source>
        <translation>OBJ にエクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>Open Package...</source>
        <translation>パッケージを開く...</translation>
    </message>
    <message>
        <source>Save Package...</source>
        <translation>パッケージを保存...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Add Ground Plane</source>
        <translation>地面を追加</translation>
    </message>
    <message>
        <source>Clear Geometry</source>
        <translation>ジオメトリを消去</translation>
    </message>
    <message>
        <source>Set Model Units</source>
        <translation>モデル単位を設定</translation>
    </message>
    <message>
        <source>Save Screenshot</source>
        <translation>スクリーンショットを保存</translation>
    </message>
    <message>
        <source>Pause Realtime Render</source>
        <translation>リアルタイム レンダリングを一時停止</translation>
    </message>
    <message>
        <source>Performance Mode</source>
        <translation>パフォーマンス モード</translation>
    </message>
    <message>
        <source>Model Sets</source>
        <translation>モデル セット</translation>
    </message>
    <message>
        <source>Next Model Set</source>
        <translation>次のモデル セット</translation>
    </message>
    <message>
        <source>Show All Model Sets</source>
        <translation>すべてのモデル セットを表示</translation>
    </message>
    <message>
        <source>Log...</source>
        <translation>ログ...</translation>
    </message>
    <message>
        <source>Show Coordinate Legend</source>
        <translation>座標の凡例を表示</translation>
    </message>
    <message>
        <source>Heads-Up Display</source>
        <translation>ヘッドアップ ディスプレイ</translation>
    </message>
    <message>
        <source>Selection Outlines</source>
        <translation>選択範囲の輪郭</translation>
    </message>
    <message>
        <source>Show Light Sources</source>
        <translation>光源を表示</translation>
    </message>
    <message>
        <source>Show Fullscreen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>プレゼンテーション モード</translation>
    </message>
    <message>
        <source>Show Toolbar</source>
        <translation>ツールバーを表示</translation>
    </message>
    <message>
        <source>Hot Keys Overview...</source>
        <translation>ホットキー一覧...</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>アップデートを確認...</translation>
    </message>
    <message>
        <source>Disclaimers</source>
        <translation>免責事項</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>スクリーンショット</translation>
    </message>
</context>
<context>
    <name>LumMainToolBar</name>
    <message>
        <source>Show text</source>
        <translation>テキストを表示</translation>
    </message>
    <message>
        <source>Hide text</source>
        <translation>テキストを隠す</translation>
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
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>変更を保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>プラグイン</translation>
    </message>
</context>
</TS>
