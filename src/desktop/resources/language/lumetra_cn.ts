<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>LumMainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Render</source>
        <translation>渲染(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>新建(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>最近打开</translation>
    </message>
    <message>
        <source>Revision Manager...</source>
        <translation>版本管理器...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>导入(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>&amp;Export to OBJ...</source>
        <translation>导出为 OBJ(&amp;E)...</translation>
    </message>
    <message>
        <source>Open Package...</source>
        <translation>打开场景包...</translation>
    </message>
    <message>
        <source>Save Package...</source>
        <translation>保存场景包...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Add Ground Plane</source>
        <translation>添加地面</translation>
    </message>
    <message>
        <source>Clear Geometry</source>
        <translation>清除几何体</translation>
    </message>
    <message>
        <source>Set Model Units</source>
        <translation>设置模型单位</translation>
    </message>
    <message>
        <source>Save Screenshot</source>
        <translation>保存截图</translation>
    </message>
    <message>
        <source>Pause Realtime Render</source>
        <translation>暂停实时渲染</translation>
    </message>
    <message>
        <source>Performance Mode</source>
        <translation>性能模式</translation>
    </message>
    <message>
        <source>Model Sets</source>
        <translation>模型集</translation>
    </message>
    <message>
        <source>Next Model Set</source>
        <translation>下一个模型集</translation>
    </message>
    <message>
        <source>Show All Model Sets</source>
        <translation>显示所有模型集</translation>
    </message>
    <message>
        <source>Log...</source>
        <translation>日志...</translation>
    </message>
    <message>
        <source>Show Coordinate Legend</source>
        <translation>显示坐标图例</translation>
    </message>
    <message>
        <source>Heads-Up Display</source>
        <translation>平视显示</translation>
    </message>
    <message>
        <source>Selection Outlines</source>
        <translation>选择轮廓</translation>
    </message>
    <message>
        <source>Show Light Sources</source>
        <translation>显示光源</translation>
    </message>
    <message>
        <source>Show Fullscreen</source>
        <translation>全屏显示</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>演示模式</translation>
    </message>
    <message>
        <source>Show Toolbar</source>
        <translation>显示工具栏</translation>
    </message>
    <message>
        <source>Hot Keys Overview...</source>
        <translation>快捷键一览...</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>检查更新...</translation>
    </message>
    <message>
        <source>Disclaimers</source>
        <translation>免责声明</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
</context>
<context>
    <name>LumMainToolBar</name>
    <message>
        <source>Show text</source>
        <translation>显示文字</translation>
    </message>
    <message>
        <source>Hide text</source>
        <translation>隐藏文字</translation>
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
        <translation>首选项</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>保存更改</translation>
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
        <translation>常规</translation>
    </message>
</context>
<context>
    <name>LumPluginPage</name>
    <message>
        <source>Plugins</source>
        <translation>插件</translation>
    </message>
</context>
</TS>
